// The result latch with a message, on a context of the test's making and with the built
// module's string table: the message belongs to the first failure of the call alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>

#include "SimHost.h"
#include "Variant.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "entry/FailureReport.h"
#include "entry/ResultLatch.h"
#include "resources/StringIds.h"

// The module's own DllMain, linked into this program with the module's code: calling it points
// GetModuleInstance at the built module, whose string table the messages come from.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

const FailureMessage kMissing{LUMIVAST_TEXT_SETTINGS_MISSING, {PathValue("C:\\p\\Plugin.ini"), PathValue("C:\\t\\a.ppm")}};
const std::string kMissingText = LUMIVAST_PRODUCT " was not found: C:\\p\\Plugin.ini does not exist. Install " LUMIVAST_PRODUCT
                                                  " again. The exported image is C:\\t\\a.ppm.";
const FailureMessage kEmpty{LUMIVAST_TEXT_SETTINGS_EMPTY, {PathValue("C:\\q\\Plugin.ini"), PathValue("C:\\t\\b.ppm")}};

class FailureReport : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module = LoadLibraryExA(SimHost::DefaultModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    }
    static void TearDownTestSuite()
    {
        DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
        FreeLibrary(module);
    }

    void SetUp() override
    {
        ASSERT_NE(module, nullptr);
        context.result = &cell;
        context.exportRecord = &record;
        buffer.fill(0xFF);
        record.errorString = buffer.data();
    }

    std::string Text() const { return std::string(reinterpret_cast<const char*>(buffer.data() + 1), buffer[0]); }
    bool UntouchedFrom(size_t first) const
    {
        for (size_t i = first; i < buffer.size(); ++i) {
            if (buffer[i] != 0xFF) {
                return false;
            }
        }
        return true;
    }

    static HMODULE module;
    int16_t cell = 0;
    ExportRecord record{};
    ExportContext context{};
    std::array<unsigned char, 512> buffer{};
};

HMODULE FailureReport::module = nullptr;

TEST_F(FailureReport, TheFirstFailureOfTheCallGetsTheMessage)
{
    EXPECT_FALSE(ReportFailure(&context, kResultLaunch, kMissing));
    EXPECT_EQ(cell, kResultReportString);
    EXPECT_EQ(Text(), kMissingText);
    EXPECT_TRUE(UntouchedFrom(1 + kMissingText.size()));

    // A later failure changes neither the result nor the message, and success clears nothing.
    EXPECT_FALSE(ReportFailure(&context, kResultLaunch, kEmpty));
    EXPECT_FALSE(ResultLatch(&context, kResultWrite));
    EXPECT_TRUE(ReportFailure(&context, kResultOk, kEmpty));
    EXPECT_EQ(cell, kResultReportString);
    EXPECT_EQ(Text(), kMissingText);
}

TEST_F(FailureReport, AFailureLatchedBeforeKeepsItsCodeAndTheBufferItsBytes)
{
    EXPECT_FALSE(ResultLatch(&context, kResultCancel));
    EXPECT_FALSE(ReportFailure(&context, kResultLaunch, kMissing));
    EXPECT_EQ(cell, kResultCancel);
    EXPECT_TRUE(UntouchedFrom(0));
}

TEST_F(FailureReport, WithoutABufferOrATextTheCodeStandsAlone)
{
    record.errorString = nullptr;
    EXPECT_FALSE(ReportFailure(&context, kResultLaunch, kMissing));
    EXPECT_EQ(cell, kResultLaunch);

    cell = 0;
    record.errorString = buffer.data();
    EXPECT_FALSE(ReportFailure(&context, kResultOpen, FailureMessage{0, {}}));
    EXPECT_EQ(cell, kResultOpen);
    EXPECT_TRUE(UntouchedFrom(0));

    cell = 0;
    EXPECT_TRUE(ReportFailure(&context, kResultOk, kMissing));
    EXPECT_EQ(cell, kResultOk);
    EXPECT_TRUE(UntouchedFrom(0));
}

// Windows keeps no short name on a volume where short names are turned off; the folders are
// then named as the code page shows them, and the texts say what to do.
TEST_F(FailureReport, FoldersWithoutAnAnsiNameAreNamedAndTheWayOutGiven)
{
    const std::string temp = "C:\\users\\??\\AppData\\Local\\Temp\\";
    EXPECT_FALSE(ReportFailure(&context, kResultParam, ImportFailureMessage({ImportTempNoAnsiName, temp, 0, {}})));
    EXPECT_EQ(cell, kResultReportString);
    EXPECT_EQ(Text(), LUMIVAST_PRODUCT " could not export the image: the name of the temporary folder " + temp +
                          " cannot be written in this system's code page, and Windows keeps no short name for it. Set "
                          "TEMP and TMP to a folder such as C:\\Temp and export again.");

    cell = 0;
    LaunchFailure failure;
    failure.fault = LaunchProfileNoAnsiName;
    failure.path = "C:\\users\\??\\";
    EXPECT_FALSE(ReportFailure(&context, kResultLaunch, LaunchFailureMessage(failure, "C:\\Temp\\LumivastImport\\a.ppm")));
    EXPECT_EQ(cell, kResultReportString);
    EXPECT_EQ(Text(), LUMIVAST_PRODUCT " was not found: Plugin.ini cannot be read, as the profile folder C:\\users\\??\\ "
                                       "has a name outside the code page and no short name (fsutil file setshortname "
                                       "adds one). The exported image is C:\\Temp\\LumivastImport\\a.ppm.");

    // The system gave no temporary folder at all: the code alone, as before.
    cell = 0;
    buffer.fill(0xFF);
    EXPECT_FALSE(ReportFailure(&context, kResultParam, ImportFailureMessage({ImportNoTemp, "", 0, {}})));
    EXPECT_EQ(cell, kResultParam);
    EXPECT_TRUE(UntouchedFrom(0));
}

} // namespace
