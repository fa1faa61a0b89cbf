// Exports in quick succession: each application, started but not yet reading (the stand-in
// waits until the test lets it go on, as a real one takes its time to start), must open the
// image of its own export, whole, whatever the exports after it did meanwhile.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "OtherWriters.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "StringTable.h"
#include "TestEnv.h"
#include "Variant.h"
#include "handoff/HandOffWindow.h"
#include "tools/hostkit/Digest.h"
#include "tools/hostkit/Marker.h"

namespace {

// An export whose application is started and waits.
struct Handed {
    std::string install;
    std::string expected; // the bytes of its image file
    bool started = false; // the export succeeded and its application is waiting
};

class LaunchHandOff : public testing::Test {
public:
    SimHost host;
    std::string temp;
    std::vector<std::string> installs;

    void SetUp() override
    {
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
        temp = UseTempFolder(std::string("hand-off ") + testing::UnitTest::GetInstance()->current_test_info()->name());
        SetEnvironmentVariableA("LUMIVAST_STANDIN_HOLD", "1");
    }

    void TearDown() override
    {
        for (const std::string& install : installs) {
            WriteMarker(install + "\\launch-release.txt"); // none is left waiting
            WriteMarker(install + "\\launch-unmap.txt");
        }
        SetEnvironmentVariableA("LUMIVAST_STANDIN_MAP", nullptr);
        SetEnvironmentVariableA("LUMIVAST_STANDIN_HOLD", nullptr);
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
    }

    std::string Import() const { return ImportFolder(temp); }

    // A temporary folder of the name whose import folder is made, or is a link to a folder of the
    // user's: the folder the import folder's files are in, empty when the link was not made.
    std::string UseImportFolder(const std::string& name, bool redirected)
    {
        temp = UseTempFolder(name + (redirected ? " redirected" : " plain"));
        if (!redirected) {
            CreateDirectoryA(Import().c_str(), nullptr);
            return Import();
        }
        std::string folder = FreshFolder(name + " users folder");
        bool linked = RunUnixCommand("ln -sfn '" + ToUnixPath(folder) + "' '" + ToUnixPath(Import()) + "'") == 0;
        return linked ? folder : std::string();
    }

    // Exports the document to a stand-in of its own; back once that one has started.
    Handed ExportHeld(const std::string& document, const SimImage& image)
    {
        Handed handed{InstallStandIn("app " + std::to_string(installs.size())), ExpectedFile(image)};
        installs.push_back(handed.install);
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(handed.install));
        host.SetDocumentName(document);
        host.SetImage(image);
        StartWatch watch;
        int16_t result = host.Export();
        EXPECT_EQ(result, 0) << document;
        // A failed export starts nothing: no waiting for an application that cannot come.
        if (result == 0 && !watch.NoneStarted({})) {
            handed.started = WaitForMarker(handed.install + "\\launch-held.txt");
        }
        EXPECT_TRUE(handed.started) << document << ": no application started";
        return handed;
    }

    // Lets the stand-in open the image it was given.
    void ExpectOwnImage(const Handed& handed, const std::string& path)
    {
        SCOPED_TRACE(path);
        ASSERT_TRUE(handed.started);
        ASSERT_TRUE(WriteMarker(handed.install + "\\launch-release.txt"));
        Report report = WaitForReport(handed.install);
        EXPECT_EQ(report["argument-1"], path);
        EXPECT_EQ(report["image-complete"], "yes");
        EXPECT_EQ(report["image-digest"], Digest(handed.expected));
        EXPECT_TRUE(ReadWholeFile(path) == handed.expected);
    }

    struct Step {
        std::string document;
        SimImage image;
        std::string name; // the file its application must get
    };

    // Each export while the applications of those before it are still starting; then each
    // application opens its image, the last one first.
    void ExportInTurn(const std::vector<Step>& steps)
    {
        std::vector<Handed> handed;
        for (const Step& step : steps) {
            handed.push_back(ExportHeld(step.document, step.image));
        }
        for (size_t i = steps.size(); i-- > 0;) {
            ExpectOwnImage(handed[i], Import() + "\\" + steps[i].name);
        }
    }
};

TEST_F(LaunchHandOff, ThreeDocumentsInARowEachOpenTheirOwnImage)
{
    ExportInTurn({{"First.psd", PatternImage(kModeRGB, 8, 3, 40, 30), "First.ppm"},
                  {"Second.psd", PatternImage(kModeRGB48, 16, 3, 31, 17), "Second.ppm"},
                  {"Third.psd", PatternImage(kModeGray32, 32, 1, 9, 50), "Third.pfm"}});
}

// The same document after a quick edit, or another of its name from another folder: a numbered
// file each. Once their window is over, the name is free again.
TEST_F(LaunchHandOff, SameNameAgainGetsTheNextFreeNumberUntilTheWindowIsOver)
{
    ExportInTurn({{"Same.psd", PatternImage(kModeRGB, 8, 3, 20, 10), "Same.ppm"},
                  {"Same.psd", PatternImage(kModeRGB, 8, 3, 21, 10), "Same-2.ppm"},
                  {"D:\\Elsewhere\\Same.tif", PatternImage(kModeGrayScale, 8, 1, 5, 5), "Same-3.ppm"}});

    AgePastHandOffWindow(Import());
    ExportInTurn({{"Same.psd", PatternImage(kModeRGB48, 16, 3, 7, 3), "Same.ppm"}});
    EXPECT_FALSE(FileExists(Import() + "\\Same-2.ppm"));
    EXPECT_FALSE(FileExists(Import() + "\\Same-3.ppm"));
}

// A name that only just fits the path limit loses characters of its base for the number, never
// the number.
TEST_F(LaunchHandOff, NumberedNameKeepsItsNumberWhenCutToThePathLimit)
{
    temp = FolderOfLength("hand-off long", 259 - std::string("\\LumivastImport\\Landscape.ppm").size());
    PointTempAt(temp);
    ExportInTurn({{"Landscape.psd", PatternImage(kModeRGB, 8, 3, 6, 4), "Landscape.ppm"},
                  {"Landscape.psd", PatternImage(kModeRGB, 8, 3, 4, 6), "Landsca-2.ppm"},
                  {"Landscape.psd", PatternImage(kModeRGB, 8, 3, 5, 5), "Landsca-3.ppm"}});
    EXPECT_EQ((Import() + "\\Landsca-3.ppm").size(), 259u);
}

// The purge of the next export: a file of the window stays whole, older images go, and so does one
// dated further ahead than the window, which would otherwise stay for ever; a file under a name the
// export never writes stays, however old and whatever the code page can write. The same in an
// import folder that is a link to a folder of the user's.
TEST_F(LaunchHandOff, NextExportPurgesOnlyItsImagesOutsideTheHandOffWindow)
{
    constexpr int64_t kTwoDays = 2 * 24 * 3600;
    const struct {
        const wchar_t* name;
        int64_t secondsFromNow;
        bool kept;
    } files[] = {
        {L"Older.ppm", -(kHandOffWindowSeconds + 60), false},
        {L"Older-2.PFM", -kTwoDays, false},
        {L"Future.pfm", 3600, false},
        {L"Recent.ppm", -(kHandOffWindowSeconds - 60), true},
        {L"Just_written.pfm", 0, true},
        {L"Older notes.txt", -(kHandOffWindowSeconds + 60), true},
        {L"My Photo.ppm", -kTwoDays, true},
        {L"\x00C9t\x00E9.pfm", -kTwoDays, true},
        {L"photo.final.ppm", -kTwoDays, true},
        {L"\xFF33unset.ppm", -kTwoDays, true},
    };
    for (bool redirected : {false, true}) {
        SCOPED_TRACE(redirected ? "redirected import folder" : "plain import folder");
        std::string folder = UseImportFolder("hand-off purge", redirected);
        ASSERT_FALSE(folder.empty());
        std::wstring wide(folder.begin(), folder.end());
        for (const auto& file : files) {
            ASSERT_TRUE(WriteWholeFile(wide + L"\\" + file.name, OwnImageBytes()));
            ASSERT_TRUE(DateLastWrite(wide + L"\\" + file.name, file.secondsFromNow));
        }
        Handed next = ExportHeld("Next.psd", PatternImage(kModeRGB, 8, 3, 3, 3));
        for (const auto& file : files) {
            EXPECT_EQ(ReadWholeFile(wide + L"\\" + file.name), file.kept ? OwnImageBytes() : "")
                << Narrow(file.name, CP_UTF8);
            EXPECT_EQ(FileExists(wide + L"\\" + file.name), file.kept) << Narrow(file.name, CP_UTF8);
        }
        ExpectOwnImage(next, Import() + "\\Next.ppm");
    }
}

// Other programs write .ppm and .pfm files under names the export gives too; only what holds the
// export's own header, and no more than it promises, goes, cut short or whole. A name of another's
// stays its, and the export of that name takes the next number. Plain and redirected alike.
TEST_F(LaunchHandOff, FilesOfOtherWritersStayUnderTheExportsNames)
{
    constexpr int64_t kTwoDays = 2 * 24 * 3600;
    for (bool redirected : {false, true}) {
        SCOPED_TRACE(redirected ? "redirected import folder" : "plain import folder");
        std::string folder = UseImportFolder("other writers", redirected);
        ASSERT_FALSE(folder.empty());
        for (const FolderFile& file : OtherWritersAndCutShortImages()) {
            WriteWholeFile(folder + "\\" + file.name, file.bytes);
            ASSERT_TRUE(DateLastWrite(folder + "\\" + file.name, -kTwoDays));
        }
        Handed next = ExportHeld("IMG_0001.psd", PatternImage(kModeRGB, 8, 3, 3, 3));
        for (const FolderFile& file : OtherWritersAndCutShortImages()) {
            EXPECT_EQ(FileExists(folder + "\\" + file.name), !file.own) << file.name;
            EXPECT_EQ(ReadWholeFile(folder + "\\" + file.name), file.own ? "" : file.bytes) << file.name;
        }
        ExpectOwnImage(next, Import() + "\\IMG_0001-2.ppm");
    }
}

// A viewer of large images keeps its image mapped: the file can be neither cut nor deleted, long
// after the window. The next export of the name takes the next number.
TEST_F(LaunchHandOff, ImageKeptMappedHoldsItsNameAfterTheWindow)
{
    SetEnvironmentVariableA("LUMIVAST_STANDIN_MAP", "1");
    Handed mapped = ExportHeld("Mapped.psd", PatternImage(kModeRGB, 8, 3, 6, 5));
    SetEnvironmentVariableA("LUMIVAST_STANDIN_MAP", nullptr);
    ExpectOwnImage(mapped, Import() + "\\Mapped.ppm");
    ASSERT_TRUE(WaitForMarker(mapped.install + "\\launch-mapped.txt"));
    AgePastHandOffWindow(Import());
    ExportInTurn({{"Mapped.psd", PatternImage(kModeRGB, 8, 3, 5, 6), "Mapped-2.ppm"}});
    EXPECT_TRUE(ReadWholeFile(Import() + "\\Mapped.ppm") == mapped.expected);
}

} // namespace
