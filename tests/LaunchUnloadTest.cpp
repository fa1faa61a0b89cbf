// A host that frees the module after an export and then ends must end cleanly: no fault while
// the process ends, and so no debugger. Once the module has thrown and caught a guard, the C++
// runtime holds state for the thread; a runtime that leaves that state's destructor registered
// after FreeLibrary faults when the process ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "Variant.h"
#include "entry/HostApi.h"
#include "support/StandInEnv.h"
#include "support/TestEnv.h"

namespace {

// Under emulation a host process takes far longer than natively.
constexpr DWORD kHostTimeoutMs = 240000;

std::string HexCode(DWORD code)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(code));
    return text;
}

// Runs UnloadHost with the arguments; its exit code, or STILL_ACTIVE when it did not end in time.
DWORD RunUnloadHost(const std::string& arguments)
{
    HANDLE process = nullptr;
    if (!StartTestProgram("\"" + BinFolder() + "\\UnloadHost.exe\" " + arguments, process)) {
        ADD_FAILURE() << "UnloadHost could not be started (error " << GetLastError() << ")";
        return 2;
    }
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process, kHostTimeoutMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process, &code);
    } else {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
    }
    CloseHandle(process);
    return code;
}

struct UnloadCase {
    const char* name;
    const char* folder;
    const char* hostOption;
    int16_t result;
};

const UnloadCase kCases[] = {
    {"complete export that starts Lumivast", "unload complete", "", kResultOk},
    {"export that the module's guard ends (the host serves no pixels)", "unload guard", " null-data", kResultGuard},
};

} // namespace

TEST(LaunchUnload, HostEndsCleanlyAfterFreeingTheModule)
{
    RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
    std::string install = InstallStandIn("unload install");
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
    for (const UnloadCase& c : kCases) {
        std::string temp = FreshFolder(c.folder);
        DeleteFileA(ReportPath(install).c_str());
        DWORD code = RunUnloadHost("\"" + temp + "\" " + std::to_string(c.result) + c.hostOption);
        EXPECT_EQ(code, 0u) << c.name << ": the host ended with " << HexCode(code)
                            << (code == STILL_ACTIVE ? " (still running)" : "");
        // A host that ended with a failure may have started nothing: no report to wait for.
        if (c.result == kResultOk && code == 0) {
            EXPECT_EQ(WaitForReport(install)["result"], "ok") << c.name;
        }
    }
    RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
}
