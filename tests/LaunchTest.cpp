#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Variant.h"
#include "support/FaultEnv.h"
#include "support/SimHost.h"
#include "support/StandInEnv.h"
#include "support/TestEnv.h"

namespace {

// The header "P6\n3\n2\n65535\n" takes 3 + 2 + 2 + 6 = 13 bytes; 6 pixels of 3 samples at 2 bytes
// add 36, so a complete file has 49.
constexpr size_t kImageBytes = 13 + 3 * 2 * 6; // header of a 3 x 2 PPM, then 16-bit samples

// Gives the product name this build does not use, so that settings stored under it belong to the
// wrong version.
std::string OtherProduct()
{
    return std::string(LUMIVAST_VERSION_TEXT) == "4" ? "Lumivast 3" : "Lumivast 4";
}

std::string WithSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

class Launch : public ::testing::Test {
protected:
    SimHost host;
    // ImagePath() is derived from this, so a test that moves the temp folder must update it too.
    std::string temp;

    void SetUp() override
    {
        // Both versions are cleared, because a settings file left under either name could decide
        // the outcome of a test.
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
        DeleteFileA(ReportPath(BinFolder()).c_str());
        // The spaces in the folder name make every image path under it depend on correct quoting
        // in the command line.
        temp = UseTempFolder(std::string("temp with spaces ") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void TearDown() override
    {
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
    }

    // Holds for the document name the host starts with; a test that sets another name builds its
    // own path.
    std::string ImagePath() const { return ImportFolder(temp) + "\\Sunset.ppm"; }

    // Each export comes after the hand-off window of the one before, whose image it replaces.
    int16_t Export()
    {
        AgePastHandOffWindow(ImportFolder(temp));
        return host.Export();
    }

    // Checks size and header together: a truncated file fails the first, and find() returns 0 only
    // if the header stands at the very start.
    void ExpectCompleteImage() const
    {
        std::string bytes = ReadWholeFile(ImagePath());
        EXPECT_EQ(kImageBytes, bytes.size());
        EXPECT_EQ(0u, bytes.find("P6\n3\n2\n65535\n"));
    }
};

} // namespace

// The application starts in its own folder, not in the host's current one (where the user last
// opened a file: a USB stick, a card), which it would keep in use for as long as it runs.
TEST_F(Launch, WholeExportStartsTheApplicationWithTheImage)
{
    std::string install = InstallStandIn("Lumivast install dir");
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
    host.image.Set<uint8_t>(0, 0, 0, 200);
    char hostFolder[MAX_PATH] = {};
    ASSERT_NE(0u, GetCurrentDirectoryA(MAX_PATH, hostFolder));
    ASSERT_TRUE(SetCurrentDirectoryA(temp.c_str()));

    int16_t result = Export();
    SetCurrentDirectoryA(hostFolder);
    ASSERT_EQ(0, result);

    Report report = WaitForReport(install);
    ASSERT_FALSE(report.empty());
    std::string executable = install + "\\" LUMIVAST_EXECUTABLE_NAME;
    EXPECT_EQ(install, report["current-folder"]);
    EXPECT_EQ("\"" + executable + "\" \"" + ImagePath() + "\"", report["command-line"]);
    EXPECT_EQ("2", report["argument-count"]);
    EXPECT_EQ(executable, report["argument-0"]);
    EXPECT_EQ(ImagePath(), report["argument-1"]);
    EXPECT_EQ("yes", report["image-closed"]);
    EXPECT_EQ("P6", report["image-format"]);
    EXPECT_EQ("yes", report["image-complete"]);
    EXPECT_EQ("ok", report["result"]);
    EXPECT_EQ(std::to_string(kImageBytes), report["image-bytes"]);
    EXPECT_EQ("\xC8\xC8", ReadWholeFile(ImagePath()).substr(13, 2)); // the first sample, 200 widened by 257
}

// Windows takes forward slashes in a path, so a hand-edited folder may have them anywhere; the
// executable's name is joined with a backslash all the same.
TEST_F(Launch, InstallationFolderIsUsedHoweverItsSeparatorsAreWritten)
{
    std::string install = InstallStandIn("Lumivast 4 folder");
    const std::string executable = "\\" LUMIVAST_EXECUTABLE_NAME;
    std::string slashed = WithSlashes(install);
    // Replaces only the separator after the drive: C:\a\b becomes C:/a\b. The next line replaces
    // only the last one, giving C:\a/b.
    std::string driveSlashed = install.substr(0, 2) + "/" + install.substr(3);
    std::string lastSlashed = install.substr(0, install.rfind('\\')) + "/" + install.substr(install.rfind('\\') + 1);
    struct AcceptedCase {
        std::string value;
        std::string executable; // as the command line gives it
    };
    const std::vector<AcceptedCase> cases = {
        {install, install + executable},
        {install + "\\", install + executable},
        {slashed, slashed + executable},
        {slashed + "/", slashed + "/" + executable},
        {driveSlashed, driveSlashed + executable},
        {lastSlashed + "\\", lastSlashed + executable},
        // Two separators first, as a network path begins; this one names the local drive.
        {"//./" + slashed, "//./" + slashed + executable},
        {"\\/.\\" + install, "\\/.\\" + install + executable},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Without this, WaitForReport could return the report of the previous case and hide a
        // failed start.
        DeleteFileA(ReportPath(install).c_str());
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(c.value));
        ASSERT_EQ(0, Export());
        Report report = WaitForReport(install);
        EXPECT_EQ(c.executable, report["argument-0"]);
        EXPECT_EQ("2", report["argument-count"]);
        EXPECT_EQ(ImagePath(), report["argument-1"]);
        EXPECT_EQ("yes", report["image-complete"]);
    }
}

// Windows would open a file named after a device as the device: the image would be lost, or
// the application would wait on a serial port.
TEST_F(Launch, DocumentNamedAfterADeviceReachesTheApplicationWhole)
{
    std::string install = InstallStandIn("Lumivast install");
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
    // The explicit std::string turns each literal into an object that can be joined with + below.
    for (const std::string device : {"NUL", "COM1"}) {
        SCOPED_TRACE(device);
        DeleteFileA(ReportPath(install).c_str());
        host.SetDocumentName(device + ".psd");
        ASSERT_EQ(0, Export());
        // The extension is replaced and an underscore put in front: NUL.psd becomes _NUL.ppm,
        // which is no longer a device name.
        std::string image = ImportFolder(temp) + "\\_" + device + ".ppm";
        Report report = WaitForReport(install);
        EXPECT_EQ(image, report["argument-1"]);
        EXPECT_EQ("yes", report["image-complete"]);
        EXPECT_EQ(std::to_string(kImageBytes), report["image-bytes"]);
        EXPECT_EQ("ok", report["result"]);
        EXPECT_EQ(kImageBytes, ReadWholeFile(image).size());
    }
}

TEST_F(Launch, SettingsOfTheOtherVersionOnlyStartNothing)
{
    std::string install = InstallStandIn("installed");
    WriteSettings(OtherProduct(), SettingsFor(install));
    // Created before the export so that a start during it is noticed.
    StartWatch watch;
    EXPECT_EQ(kResultLaunch, Export());
    // A launch failure must still leave the finished image behind, for the user to open by hand.
    ExpectCompleteImage();
    EXPECT_TRUE(watch.NoneStarted({install}));
}

// Each of these would start the stand-in somewhere if the module took the value as it stands.
TEST_F(Launch, UnusableSettingsStartNothingAndKeepTheImage)
{
    std::string install = InstallStandIn("Lumivast install");
    std::string empty = FreshFolder("without executable");
    std::string parent = install.substr(0, install.rfind('\\'));
    char previousFolder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previousFolder);
    SetCurrentDirectoryA(parent.c_str());

    struct RefusedCase {
        const char* what;
        // Points into the named strings below, which therefore have to outlive the loop over the
        // cases.
        const char* settings; // null: no settings file at all
    };
    std::string quoted = SettingsFor(install + "\\" LUMIVAST_EXECUTABLE_NAME "\" \"" + install);
    std::string quotedSlashed = SettingsFor(WithSlashes(install) + "/" LUMIVAST_EXECUTABLE_NAME "\" \"" + install);
    std::string relative = SettingsFor("Lumivast install");
    std::string relativeSlashed = SettingsFor("./Lumivast install");
    // The current folder is on the same drive, so these would find the stand-in too.
    std::string driveRelative = SettingsFor(install.substr(0, 2) + "Lumivast install");
    std::string rootedWithoutDrive = SettingsFor(install.substr(2));
    std::string rootedWithSlash = SettingsFor(WithSlashes(install.substr(2)));
    std::string missingExecutable = SettingsFor(empty);
    const std::vector<RefusedCase> cases = {
        {"no settings file", nullptr},
        {"no key", "[General]\r\nInstallPath=C:\\x\r\n"},
        {"missing executable", missingExecutable.c_str()},
        {"quotation mark in the folder", quoted.c_str()},
        {"quotation mark in a folder with slashes", quotedSlashed.c_str()},
        {"relative folder", relative.c_str()},
        {"relative folder with a slash", relativeSlashed.c_str()},
        {"relative to the drive's current folder", driveRelative.c_str()},
        {"rooted without a drive", rootedWithoutDrive.c_str()},
        {"rooted without a drive, with slashes", rootedWithSlash.c_str()},
        {"empty folder", "[General]\r\nApplicationPath=\r\n"},
    };
    StartWatch watch;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the settings of the case before, so that a null entry really runs without a
        // file.
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
        if (c.settings != nullptr) {
            WriteSettings(LUMIVAST_PRODUCT, c.settings);
        }
        EXPECT_EQ(kResultLaunch, Export());
        ExpectCompleteImage();
    }
    // The current folder belongs to the whole process, so later tests would inherit it. The checks
    // in the loop are EXPECTs, which do not leave the test early and skip this line.
    SetCurrentDirectoryA(previousFolder);
    // The empty folder would find the stand-in beside this program.
    EXPECT_TRUE(watch.NoneStarted({install, BinFolder()}));
}

// The image path is 259 characters long; the installation folder decides the line's length.
TEST_F(Launch, CommandLineThatWouldNotFitIsRefusedNotCut)
{
    // The part below the temp folder has 26 characters, so the folder itself gets 233.
    std::string imageFolder = FolderOfLength("long temp", 259 - std::string("\\LumivastImport\\Sunset.ppm").size());
    PointTempAt(imageFolder);
    temp = imageFolder;
    ASSERT_EQ(259u, ImagePath().size());
    // Two pairs of quotation marks and the space between the paths.
    const size_t quotesAndSpace = 5;
    const size_t executableName = std::string("\\" LUMIVAST_EXECUTABLE_NAME).size();
    // The two sides of the limit: 518 characters must start the application, 519 must be refused.
    for (size_t lineLength : {518u, 519u}) {
        SCOPED_TRACE("command line of " + std::to_string(lineLength) + " characters");
        // What remains for the folder once the fixed parts are taken off. For 518, folder and
        // executable name share 518 - 5 - 259 = 254 characters.
        std::string install = FolderOfLength("install " + std::to_string(lineLength),
                                             lineLength - quotesAndSpace - ImagePath().size() - executableName);
        CopyFileA((BinFolder() + "\\" LUMIVAST_EXECUTABLE_NAME).c_str(),
                  (install + "\\" LUMIVAST_EXECUTABLE_NAME).c_str(), FALSE);
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        if (lineLength == 518) {
            ASSERT_EQ(0, Export());
            Report report = WaitForReport(install);
            // The full length as received shows that nothing was cut on the way.
            EXPECT_EQ(lineLength, report["command-line"].size());
            EXPECT_EQ(ImagePath(), report["argument-1"]);
            EXPECT_EQ("ok", report["result"]);
        } else {
            StartWatch watch;
            EXPECT_EQ(kResultLaunch, Export());
            ExpectCompleteImage();
            EXPECT_TRUE(watch.NoneStarted({install}));
        }
    }
}

TEST_F(Launch, FailedExportStartsNothing)
{
    std::string install = InstallStandIn("Lumivast install");
    // The settings are usable, so only the failed export can keep the application from starting.
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
    UnmountLazily(ImportFolder(temp)); // left by an earlier run that failed
    StartWatch watch;

    host.cancelAtRequest = 0;
    EXPECT_EQ(kResultCancel, Export());
    // Turns the cancellation off again, so that the next export gets as far as writing.
    host.cancelAtRequest = -1;

    // The import folder is full: the file opens, and its first write fails.
    ASSERT_TRUE(MountFullTmpfs(ImportFolder(temp)));
    EXPECT_EQ(kResultWrite, Export());
    // The mount would otherwise stay over the import folder after the test.
    EXPECT_TRUE(Unmount(ImportFolder(temp)));

    // One watch spans both exports, the cancelled one and the one that could not write.
    EXPECT_TRUE(watch.NoneStarted({install}));
}
