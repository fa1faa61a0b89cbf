// Exports onto the drives users set up, through the built module into the stand-in: a RAM disk's
// root as the temporary folder, and the import folder linked to the root of a scratch disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "OtherWriters.h"
#include "Variant.h"
#include "handoff/FileSystem.h"
#include "support/DriveLetter.h"
#include "support/SimHost.h"
#include "support/StandInEnv.h"
#include "support/TestEnv.h"

namespace {

constexpr int64_t kTwoDaysAgo = -2 * 24 * 3600;

class LaunchDrive : public testing::Test {
protected:
    SimHost host;
    std::string install;

    void SetUp() override
    {
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
        install = InstallStandIn("install");
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 5));
        host.GiveErrorBuffer(); // a failure tells why
    }

    void TearDown() override { RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT); }

    // The export reached the stand-in with the image at the path, whole.
    void ExpectHandedOff(const std::string& image)
    {
        Report report = WaitForReport(install);
        EXPECT_EQ(report["argument-1"], image);
        EXPECT_EQ(report["image-complete"], "yes");
        EXPECT_EQ(report["result"], "ok");
    }
};

} // namespace

// A RAM disk comes back empty after each restart, with TEMP and TMP at its root: the export makes
// the import folder there.
TEST_F(LaunchDrive, TemporaryFolderAtADrivesRootGetsTheImportFolder)
{
    std::string disk = FreshFolder("ram disk");
    DriveLetter drive('R', disk);
    ASSERT_EQ(drive.root, "R:\\");
    PointTempAt(drive.root);

    ASSERT_EQ(host.Export(), 0) << host.ErrorText();
    ExpectHandedOff("R:\\LumivastImport\\Sunset.ppm");
    EXPECT_EQ(ReadWholeFile(disk + "\\LumivastImport\\Sunset.ppm"), ExpectedFile(host.image));
}

// The import folder linked to the root of a scratch disk: the older images there go, the user's
// own file stays, and the document keeps its name.
TEST_F(LaunchDrive, ImportFolderLinkedToADrivesRootIsPurged)
{
    // The temporary folder first: making it anew removes what a link left there leads to.
    std::string import = ImportFolder(UseTempFolder("scratch temp"));
    std::string disk = FreshFolder("scratch disk");
    for (const char* name : {"Scratch.ppm", "Other.pfm", "notes.txt"}) {
        WriteWholeFile(disk + "\\" + name, OwnImageBytes());
        ASSERT_TRUE(DateLastWrite(disk + "\\" + name, kTwoDaysAgo)) << name;
    }
    for (const FolderFile& file : OtherWritersAndCutShortImages()) {
        WriteWholeFile(disk + "\\" + file.name, file.bytes);
        ASSERT_TRUE(DateLastWrite(disk + "\\" + file.name, kTwoDaysAgo)) << file.name;
    }
    DriveLetter drive('S', disk);
    ASSERT_EQ(drive.root, "S:\\");
    ASSERT_EQ(RunUnixCommand("ln -sfn '" + ToUnixPath(disk) + "' '" + ToUnixPath(import) + "'"), 0);
    host.SetDocumentName("Scratch.psd");

    ASSERT_EQ(host.Export(), 0) << host.ErrorText();
    ExpectHandedOff(import + "\\Scratch.ppm");
    std::vector<std::string> left{"Scratch.ppm", "notes.txt"};
    for (const FolderFile& file : OtherWritersAndCutShortImages()) {
        if (!file.own) {
            left.push_back(file.name);
            EXPECT_EQ(ReadWholeFile(disk + "\\" + file.name), file.bytes) << file.name;
        }
    }
    EXPECT_THAT(ListFiles(disk), testing::UnorderedElementsAreArray(left));
    EXPECT_EQ(ReadWholeFile(disk + "\\Scratch.ppm"), ExpectedFile(host.image));
    EXPECT_EQ(ReadWholeFile(disk + "\\notes.txt"), OwnImageBytes());
}
