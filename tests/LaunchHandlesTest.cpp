// The application an export starts gets its command line and none of the host's handles: what
// the host holds open during the export is the host's alone once Start is back, while the
// application still runs (the stand-in waits, held, as a real one takes its time to start).
#include <gtest/gtest.h>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <functional>
#include <ostream>
#include <string>

#include "SimHost.h"
#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"
#include "tools/hostkit/Marker.h"

namespace {

class LaunchHandles : public testing::Test {
public:
    SimHost host;
    std::string temp;
    std::string install;

    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        name = name.substr(name.rfind('/') + 1); // the case's name
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
        temp = UseTempFolder("handles " + name);
        install = InstallStandIn("handles app " + name);
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        SetEnvironmentVariableA("LUMIVAST_STANDIN_HOLD", "1");
    }

    void TearDown() override
    {
        SetEnvironmentVariableA("LUMIVAST_STANDIN_HOLD", nullptr);
        if (FileExists(install + "\\launch-held.txt")) {
            WriteMarker(install + "\\launch-release.txt");
            WaitForReport(install); // ended before the next case's export
        }
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
    }

    // True once the export gave 0 and its application has started and waits; a failed export
    // started none, so there is nothing to wait for.
    bool ExportToWaitingApplication()
    {
        host.SetImage(SimImage::Make(kModeRGB, 8, 3, 3, 2));
        int16_t result = host.Export();
        EXPECT_EQ(result, kResultOk);
        return result == kResultOk && WaitForMarker(install + "\\launch-held.txt");
    }
};

// A document the host holds open as hosts do: through the C run-time, whose handles are
// inheritable, or with a handle made inheritable; its closing undoes the hold.
struct DocumentHold {
    const char* name;
    std::function<intptr_t(const std::string&)> open;
    std::function<void(intptr_t)> close;
};

void PrintTo(const DocumentHold& hold, std::ostream* out)
{
    *out << hold.name;
}

const DocumentHold kDocumentHolds[] = {
    {"RunTime", [](const std::string& path) { return intptr_t{_open(path.c_str(), _O_RDWR | _O_BINARY)}; },
     [](intptr_t descriptor) { _close(static_cast<int>(descriptor)); }},
    {"InheritableHandle",
     [](const std::string& path) {
         SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
         HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
         return file == INVALID_HANDLE_VALUE ? intptr_t{-1} : reinterpret_cast<intptr_t>(file);
     },
     [](intptr_t file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }},
};

class LaunchHandlesDocument : public LaunchHandles, public testing::WithParamInterface<DocumentHold> {};

// The host saves its document, alone, after the export; an application that had inherited its
// handle would keep it shared (sharing violation) for as long as it runs.
TEST_P(LaunchHandlesDocument, HostReopensItsDocumentAloneWhileTheApplicationRuns)
{
    std::string document = temp + "\\Sunset.psd";
    WriteWholeFile(document, "the host's document");
    intptr_t held = GetParam().open(document);
    ASSERT_NE(held, -1) << GetLastError();
    bool waiting = ExportToWaitingApplication();
    GetParam().close(held);
    ASSERT_TRUE(waiting);

    HANDLE alone = CreateFileA(document.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(alone, INVALID_HANDLE_VALUE) << "system error " << GetLastError();
    CloseHandle(alone);
    EXPECT_FALSE(FileExists(ReportPath(install))) << "the application no longer runs: nothing was shown";
}

INSTANTIATE_TEST_SUITE_P(Holds, LaunchHandlesDocument, testing::ValuesIn(kDocumentHolds),
                         [](const testing::TestParamInfo<DocumentHold>& info) { return info.param.name; });

// A pipe whose write end the host has during the export: as a handle made inheritable, or as its
// standard output, inheritable or not.
struct PipeUse {
    const char* name;
    bool inheritable;
    bool standardOutput;
};

void PrintTo(const PipeUse& use, std::ostream* out)
{
    *out << use.name;
}

const PipeUse kPipeUses[] = {
    {"InheritableHandle", true, false},
    {"InheritableStandardOutput", true, true},
    {"StandardOutput", false, true},
};

class LaunchHandlesPipe : public LaunchHandles, public testing::WithParamInterface<PipeUse> {};

// The host reads the pipe to its end once it has closed its own write end; an application that
// had the write end would hold that end off for as long as it runs.
TEST_P(LaunchHandlesPipe, PipeTheHostReadsEndsWhenTheHostClosesItsWriteEnd)
{
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, GetParam().inheritable};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, &inherit, 0)) << GetLastError();
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (GetParam().standardOutput) {
        SetStdHandle(STD_OUTPUT_HANDLE, writer);
    }
    bool waiting = ExportToWaitingApplication();
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    CloseHandle(writer);
    ASSERT_TRUE(waiting);

    // What a read would find, without waiting: the pipe's end, or a writer still there.
    DWORD available = 0;
    BOOL open = PeekNamedPipe(reader, nullptr, 0, nullptr, &available, nullptr);
    DWORD error = GetLastError();
    EXPECT_FALSE(open) << "the pipe has a writer still";
    if (!open) {
        EXPECT_EQ(error, static_cast<DWORD>(ERROR_BROKEN_PIPE));
    }
    CloseHandle(reader);
    EXPECT_FALSE(FileExists(ReportPath(install))) << "the application no longer runs: nothing was shown";
}

INSTANTIATE_TEST_SUITE_P(Uses, LaunchHandlesPipe, testing::ValuesIn(kPipeUses),
                         [](const testing::TestParamInfo<PipeUse>& info) { return info.param.name; });

} // namespace
