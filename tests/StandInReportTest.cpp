// The stand-in application says why it could not read the image it was given: a report that
// blames a writer for a file that is not there sends whoever reads it the wrong way.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>

#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"

namespace {

struct UnreadCase {
    const char* name;
    std::function<HANDLE(const std::string&)> arrange; // what the image path holds; a handle to close after
    std::string result;
};

void PrintTo(const UnreadCase& c, std::ostream* out)
{
    *out << c.name;
}

const UnreadCase kCases[] = {
    {"Missing", [](const std::string&) { return INVALID_HANDLE_VALUE; }, "image is missing"},
    {"HeldForWriting",
     [](const std::string& path) {
         return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
     },
     "image is held open for writing"},
    {"Folder",
     [](const std::string& path) {
         CreateDirectoryA(path.c_str(), nullptr);
         return INVALID_HANDLE_VALUE;
     },
     "image cannot be opened: system error " + std::to_string(ERROR_ACCESS_DENIED)},
};

class StandInReport : public testing::TestWithParam<UnreadCase> {};

TEST_P(StandInReport, SaysWhyTheImageWasNotRead)
{
    std::string install = InstallStandIn(std::string("stand-in ") + GetParam().name);
    std::string image = install + "\\image.ppm";
    HANDLE held = GetParam().arrange(image);
    HANDLE process = nullptr;
    ASSERT_TRUE(StartTestProgram("\"" + install + "\\" LUMIVAST_EXECUTABLE_NAME "\" \"" + image + "\"", process))
        << GetLastError();
    EXPECT_EQ(WaitForSingleObject(process, kReportTimeoutMs), WAIT_OBJECT_0);
    CloseHandle(process);
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    }
    Report report = WaitForReport(install); // there once the stand-in has ended, or never
    EXPECT_EQ(report["result"], GetParam().result);
    EXPECT_EQ(report["image-closed"], "no");
}

INSTANTIATE_TEST_SUITE_P(Cases, StandInReport, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UnreadCase>& info) { return info.param.name; });

} // namespace
