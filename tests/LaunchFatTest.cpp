// A real FAT file system as the temporary folder, as a USB stick or a card is: a disk that fills
// up, and FAT's own times. The file system is made and mounted by the test (fusefat, as root);
// where that cannot be done the tests say why, and under CI that is a failure.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "FaultEnv.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"
#include "handoff/HandOffWindow.h"

namespace {

constexpr int kFatMebibytes = 4;
constexpr int32_t kWidth = 1024;
constexpr uint64_t kRowBytes = kWidth * 6; // an 8-bit RGB row in the file

// fusefat ignores a new write time that leaves the access time as it is, which is how Wine's
// SetFileTime sets one: the Linux side sets both.
bool DateOnFat(const std::string& path, int64_t secondsFromNow)
{
    return RunUnixCommand("touch -d @" + std::to_string(std::time(nullptr) + secondsFromNow) + " '" +
                          ToUnixPath(path) + "'") == 0;
}

bool UnderCI()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

class LaunchFat : public testing::Test {
protected:
    SimHost host;
    std::string temp = BuildFolder() + "\\fat temp";
    std::string install;
    bool mounted = false;

    void SetUp() override
    {
        std::string missing = FatMissing();
        if (!missing.empty()) {
            if (UnderCI()) {
                FAIL() << "no real FAT file system can be made here: " << missing << " is missing";
            }
            GTEST_SKIP() << "no real FAT file system can be made here: " << missing << " is missing";
        }
        UnmountLazily(temp); // left by a run that was cut short
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
        install = InstallStandIn("install fat");
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        mounted = MountFat(temp, FreshFolder("fat image") + "\\fat.img", kFatMebibytes);
        ASSERT_TRUE(mounted);
        PointTempAt(temp);
        ASSERT_TRUE(CreateDirectoryA(Import().c_str(), nullptr));
        host.SetDocumentName("Sunset.psd");
    }

    void TearDown() override
    {
        if (mounted) {
            EXPECT_TRUE(Unmount(temp));
        }
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
    }

    std::string Import() const { return ImportFolder(temp); }
    std::string Named(const std::string& name) const { return Import() + "\\" + name; }

    // An export that reaches the stand-in: the path it was given, once it found the image whole.
    std::string ExportToStandIn()
    {
        DeleteFileA(ReportPath(install).c_str());
        int16_t result = host.Export();
        EXPECT_EQ(result, 0);
        if (result != 0) {
            return ""; // no application to wait for
        }
        Report report = WaitForReport(install);
        EXPECT_EQ(report["image-complete"], "yes");
        return report["argument-1"];
    }
};

// An image a little larger than the free space fails and gives the space back at once; one a
// little smaller then fits, under the document's own name.
TEST_F(LaunchFat, FullDiskLeavesNothingAndTheNextImageFits)
{
    uint64_t free = FreeBytes(Import());
    ASSERT_GT(free, 100 * kRowBytes);
    int32_t rowsThatFit = static_cast<int32_t>(free / kRowBytes);

    host.SetImage(PatternImage(kModeRGB, 8, 3, kWidth, rowsThatFit + 2));
    StartWatch watch;
    EXPECT_EQ(host.Export(), kResultWrite);
    EXPECT_TRUE(watch.NoneStarted({install}));
    EXPECT_EQ(FileNamesIn(Import()), std::vector<std::string>{});
    EXPECT_EQ(FreeBytes(Import()), free);

    host.SetImage(PatternImage(kModeRGB, 8, 3, kWidth, rowsThatFit - 2));
    EXPECT_EQ(ExportToStandIn(), Named("Sunset.ppm"));
    EXPECT_TRUE(ReadWholeFile(Named("Sunset.ppm")) == ExpectedFile(host.image));
}

// FAT keeps write times in steps of 2 seconds, rounded up, so an image just written can be dated
// a little ahead: it still holds its name for its application, while one dated past the window,
// before or ahead, gives way.
TEST_F(LaunchFat, ImageWithinItsWindowKeepsTheNameWhateverFatRoundsItTo)
{
    struct DatedCase {
        const char* name;
        bool dated;
        int64_t secondsFromNow;
        bool kept;
    };
    const DatedCase cases[] = {
        {"as FAT wrote it", false, 0, true},
        {"two seconds ahead", true, 2, true},
        {"within the window ahead", true, kHandOffWindowSeconds - 60, true},
        {"past the window behind", true, -(kHandOffWindowSeconds + 60), false},
        {"past the window ahead", true, kHandOffWindowSeconds + 60, false},
    };
    host.SetImage(PatternImage(kModeRGB, 8, 3, 3, 2));
    for (const DatedCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : FileNamesIn(Import())) {
            DeleteFileA(Named(name).c_str());
        }
        ASSERT_EQ(ExportToStandIn(), Named("Sunset.ppm"));
        if (c.dated) {
            ASSERT_TRUE(DateOnFat(Named("Sunset.ppm"), c.secondsFromNow));
        }
        EXPECT_EQ(ExportToStandIn(), Named(c.kept ? "Sunset-2.ppm" : "Sunset.ppm"));
        std::vector<std::string> left = {"Sunset.ppm"};
        if (c.kept) {
            left.insert(left.begin(), "Sunset-2.ppm");
        }
        EXPECT_EQ(FileNamesIn(Import()), left);
    }
}

} // namespace
