// The failures a user can act on, through the built module, with a host that gives a text
// buffer: the result -30904 and the message byte for byte, nothing written past it; the same
// failures without a buffer give the codes alone. Every other failure keeps its code and
// leaves the buffer alone. The system's words are those of FormatMessage, in the machine's language.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "FaultEnv.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "SystemWords.h"
#include "TestEnv.h"
#include "Variant.h"
#include "handoff/HandOffWindow.h"

namespace {

const std::string kProduct = LUMIVAST_PRODUCT;
// What becomes of a file written in part: the export deletes it.
const std::string kDeleted = ". The incomplete file has been deleted; ";
constexpr char kHoldEvent[] = "LaunchMessageTest hold";
constexpr int16_t kAdvanceStateError = -4242;

class LaunchMessage;

struct MessageCase {
    std::string name;
    int16_t code; // what a host without a buffer gets
    std::function<void(LaunchMessage&)> arrange;
    std::function<std::string(LaunchMessage&)> message; // null: the code alone, also with a buffer
    std::function<void(LaunchMessage&)> undo;
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

// The Unix side of a path on drive C: of this prefix, as drive Z: shows it.
std::string OnDriveZ(const std::string& path)
{
    std::string prefix = std::getenv("WINEPREFIX");
    for (char& c : prefix) {
        c = c == '/' ? '\\' : c;
    }
    return "Z:" + prefix + "\\drive_c" + path.substr(2);
}

class LaunchMessage : public testing::TestWithParam<MessageCase> {
public:
    SimHost host;
    // On drive C:, so that the messages stay short wherever the build tree is.
    std::string root = "C:\\m\\" + GetParam().name;
    std::string temp = root + "\\temp";
    std::string install;
    HeldFile holder;

    void SetUp() override
    {
        RemoveTree(ProfileFolder() + "\\Lumivast 3");
        RemoveTree(ProfileFolder() + "\\Lumivast 4");
        RemoveTree(root);
        CreateDirectoryA("C:\\m", nullptr);
        CreateDirectoryA(root.c_str(), nullptr);
        CreateDirectoryA(temp.c_str(), nullptr);
        PointTempAt(temp);
        install = InstallStandIn("install");
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
        host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 5));
    }

    void TearDown() override
    {
        if (holder.process != nullptr) {
            ReleaseFile(holder);
        }
        UnmountLazily(OnDriveZ(Import()));
        RemoveTree(SettingsFolder());
        RemoveTree(root);
    }

    std::string Import() const { return temp + "\\LumivastImport"; }
    std::string Image() const { return Import() + "\\Sunset.ppm"; }
    static std::string SettingsFolder() { return ProfileFolder() + "\\" LUMIVAST_PRODUCT; }
    static std::string Settings() { return SettingsFolder() + "\\Plugin.ini"; }

    void WriteRawSettings(const std::string& bytes)
    {
        RemoveTree(SettingsFolder());
        WriteSettings(LUMIVAST_PRODUCT, bytes);
    }

    // A folder of this case that holds a file under the program's name, or nothing.
    std::string ProgramFolder(const char* contents)
    {
        std::string folder = root + "\\app";
        CreateDirectoryA(folder.c_str(), nullptr);
        if (contents != nullptr) {
            WriteWholeFile(folder + "\\" LUMIVAST_EXECUTABLE_NAME, contents);
        }
        WriteRawSettings(SettingsFor(folder));
        return folder;
    }

    // "Lumivast 4 was not found: <before><the settings file><after><the image>."
    std::string NotFound(const std::string& before, const std::string& after) const
    {
        return kProduct + " was not found: " + before + Settings() + after + Image() + ".";
    }

    // The name and every numbered form of it taken, the one at the path held by another program.
    std::string Held(const std::string& path) const
    {
        return kProduct + " could not export the image: " + path + " cannot be opened: " +
               SystemWords(ERROR_SHARING_VIOLATION) +
               ". Another program is writing or holds it: close it, or wait until it is done, and export again.";
    }

    // The name and every numbered form of it taken, none held.
    std::string Kept() const
    {
        return kProduct + " could not export the image: in " + Import() +
               ", Sunset.ppm and its numbered names up to -99 are all taken by files the plug-in does not delete. "
               "Removing them lets the export go on.";
    }

    std::string Recent() const
    {
        return kProduct + " could not export the image: in " + Import() +
               ", Sunset.ppm and its numbered names up to -99 are taken, some by images of the last 10 minutes: a "
               "later export removes them, or delete them now.";
    }

    // Sunset.ppm and Sunset-2.ppm to Sunset-99.ppm.
    std::vector<std::string> EveryName() const
    {
        std::vector<std::string> images{Image()};
        for (int number = 2; number <= 99; ++number) {
            images.push_back(Import() + "\\Sunset-" + std::to_string(number) + ".ppm");
        }
        return images;
    }

    // Every name an old image that someone marked read-only.
    void MakeReadOnlyImages() const
    {
        CreateDirectoryA(Import().c_str(), nullptr);
        for (const std::string& image : EveryName()) {
            WriteWholeFile(image, OwnImageBytes());
            EXPECT_TRUE(DateLastWrite(image, -2 * 24 * 3600)) << image;
            EXPECT_TRUE(SetFileAttributesA(image.c_str(), FILE_ATTRIBUTE_READONLY)) << image;
        }
    }

    // The images stay as they were: read-only means kept.
    void ExpectReadOnlyImagesUnchanged() const
    {
        for (const std::string& image : EveryName()) {
            EXPECT_EQ(ReadWholeFile(image), OwnImageBytes()) << image;
            EXPECT_NE(GetFileAttributesA(image.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << image;
        }
    }

    std::string Unix(const std::string& path) const { return ToUnixPath(OnDriveZ(path)); }

    std::string BadImage(const std::string& kind) const
    {
        return kProduct + " cannot export this image: it is " + kind +
               ". Convert it to Grayscale or RGB Color with 8, 16 or 32 bits per channel (Image > Mode) and export again.";
    }
};

TEST_P(LaunchMessage, ComesWithItsFailureOnlyWhenTheHostGivesABuffer)
{
    const MessageCase& c = GetParam();
    c.arrange(*this);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(host.Export(), c.code);
    EXPECT_EQ(host.record.errorString, nullptr);

    host.GiveErrorBuffer();
    host.requests.clear(); // the faults count the requests of one export
    DateLastWrite(Image(), -(kHandOffWindowSeconds + 60)); // what the first left goes, if it can
    int16_t result = host.Export();
    if (c.message) {
        std::string expected = c.message(*this);
        ASSERT_LE(expected.size(), 255u);
        EXPECT_EQ(result, kResultReportString);
        EXPECT_EQ(host.errorBuffer[0], expected.size());
        EXPECT_EQ(host.ErrorText(), expected);
        EXPECT_TRUE(host.ErrorBufferUntouchedFrom(1 + expected.size()));
    } else {
        EXPECT_EQ(result, c.code);
        EXPECT_TRUE(host.ErrorBufferUntouchedFrom(0));
    }
    if (c.undo) {
        c.undo(*this);
    }
}

MessageCase ImageCase(const std::string& name, int16_t mode, int16_t depth, int16_t planes, const std::string& kind)
{
    return {name, kResultBadMode,
            [=](LaunchMessage& f) { f.host.SetImage(SimImage::Make(mode, depth, planes, 3, 2)); },
            [=](LaunchMessage& f) { return f.BadImage(kind); }, nullptr};
}

// The settings file as the bytes, or, when they are null, the good one with the change made
// to it; the installation is the stand-in, so that only the fault in the file stops the start.
MessageCase SettingsCase(const std::string& name, std::function<std::string(LaunchMessage&)> bytes,
                         const std::string& before, const std::string& after)
{
    return {name, kResultLaunch, [=](LaunchMessage& f) { f.WriteRawSettings(bytes(f)); },
            [=](LaunchMessage& f) { return f.NotFound(before, after); }, nullptr};
}

MessageCase SettingsCase(const std::string& name, const std::string& bytes, const std::string& before,
                         const std::string& after)
{
    return SettingsCase(name, [=](LaunchMessage&) { return bytes; }, before, after);
}

std::vector<MessageCase> MessageCases()
{
    const std::string again = ". Install " + kProduct + " again. The exported image is ";
    std::string lengthFiller = "[General]\r\n" + std::string(1023 - 13, 'x') + "\r\n";
    std::string sixteenFirst = "[General]\r\n";
    for (int key = 1; key <= 15; ++key) {
        sixteenFirst += "Key" + std::to_string(key) + "=x\r\n";
    }
    return {
        ImageCase("Cmyk8", 4, 8, 4, "CMYK, 8 bits per channel"),
        ImageCase("Lab16", 12, 16, 3, "Lab, 16 bits per channel"),
        ImageCase("Bitmap", 0, 1, 1, "Bitmap, 1 bit per channel"),
        ImageCase("Indexed", 2, 8, 1, "Indexed Color, 8 bits per channel"),
        ImageCase("Multichannel16", 14, 16, 2, "Multichannel, 16 bits per channel"),
        ImageCase("UnknownMode", 20, 8, 3, "mode 20, 8 bits per channel"),
        ImageCase("Rgb12Bits", 3, 12, 3, "RGB, 12 bits per channel"),
        {"RgbWithTwoChannels", kResultBadMode,
         [](LaunchMessage& f) { f.host.SetImage(SimImage::Make(kModeRGB, 8, 2, 3, 2)); },
         [](LaunchMessage& f) {
             return kProduct + " cannot export this image: it is RGB, 8 bits per channel, with only 2 channels. Convert "
                               "it to Grayscale or RGB Color with 8, 16 or 32 bits per channel (Image > Mode) and export again.";
         },
         nullptr},

        // The numbered names are taken by exports within their window, so the name itself is the one
        // that fails.
        {"OutputHeldByAnotherProgram", kResultOpen,
         [](LaunchMessage& f) {
             CreateDirectoryA(f.Import().c_str(), nullptr);
             TakeNumberedNames(f.Import(), "Sunset", ".ppm");
             f.holder = HoldFile(f.Image(), kHoldEvent);
             ASSERT_NE(f.holder.process, nullptr);
         },
         [](LaunchMessage& f) { return f.Held(f.Image()); },
         nullptr},
        // No program holds them: a folder has the name, and each numbered name was written within
        // its window. The folder and its names, not the folder's own failure.
        {"NameAFolderAndEveryNumberWithinItsWindow", kResultOpen,
         [](LaunchMessage& f) {
             CreateDirectoryA(f.Import().c_str(), nullptr);
             CreateDirectoryA(f.Image().c_str(), nullptr);
             TakeNumberedNames(f.Import(), "Sunset", ".ppm");
         },
         [](LaunchMessage& f) { return f.Recent(); },
         nullptr},
        // Old images, each marked read-only: nothing holds them, and waiting would not help.
        {"EveryNameAReadOnlyImage", kResultOpen, [](LaunchMessage& f) { f.MakeReadOnlyImages(); },
         [](LaunchMessage& f) { return f.Kept(); },
         [](LaunchMessage& f) { f.ExpectReadOnlyImagesUnchanged(); }},
        // One of the names held by another program among the read-only ones: the held one named.
        {"ReadOnlyImagesAndOneHeld", kResultOpen,
         [](LaunchMessage& f) {
             f.MakeReadOnlyImages();
             std::string held = f.Import() + "\\Sunset-7.ppm";
             ASSERT_TRUE(SetFileAttributesA(held.c_str(), FILE_ATTRIBUTE_NORMAL));
             f.holder = HoldFile(held, kHoldEvent);
             ASSERT_NE(f.holder.process, nullptr);
         },
         [](LaunchMessage& f) { return f.Held(f.Import() + "\\Sunset-7.ppm"); },
         nullptr},
        {"ImportEntryIsAPlainFile", kResultOpen, [](LaunchMessage& f) { WriteWholeFile(f.Import(), "plain"); },
         [](LaunchMessage& f) {
             return kProduct + " could not export the image: " + f.Image() +
                    " cannot be opened: " + SystemWords(ERROR_PATH_NOT_FOUND) + ". Nothing was written.";
         },
         nullptr},
        {"ImportFolderReadOnly", kResultOpen,
         [](LaunchMessage& f) {
             ASSERT_TRUE(MountTmpfs(OnDriveZ(f.Import()), "size=1m,ro"));
         },
         [](LaunchMessage& f) {
             return kProduct + " could not export the image: " + f.Image() +
                    " cannot be opened: " + SystemWords(ERROR_ACCESS_DENIED) + ". Nothing was written.";
         },
         [](LaunchMessage& f) { EXPECT_TRUE(Unmount(OnDriveZ(f.Import()))); }},
        // The import folder is full: the file opens, and its first write fails.
        {"DiskFullAtTheFirstWrite", kResultWrite,
         [](LaunchMessage& f) { ASSERT_TRUE(MountFullTmpfs(OnDriveZ(f.Import()))); },
         [](LaunchMessage& f) {
             return kProduct + " could not write the image completely to " + f.Image() +
                    ": " + SystemWords(ERROR_DISK_FULL) + kDeleted + kProduct + " was not started.";
         },
         nullptr},
        // The system takes two bands whole and the third only in part, without an error; the
        // writer's failure reaches the loop at the fourth band.
        {"DiskFullInALaterBand", kResultWrite,
         [](LaunchMessage& f) {
             ASSERT_TRUE(MountTmpfs(OnDriveZ(f.Import()), "size=64k"));
             f.host.SetImage(PatternImage(kModeRGB, 8, 3, 1000, 40));
             f.host.record.maxData = 12000;
         },
         [](LaunchMessage& f) {
             return kProduct + " could not write the image completely to " + f.Image() +
                    ": " + SystemWords(ERROR_DISK_FULL) + kDeleted + kProduct + " was not started.";
         },
         [](LaunchMessage& f) { EXPECT_TRUE(Unmount(OnDriveZ(f.Import()))); }},

        {"NoSettingsFolder", kResultLaunch, [](LaunchMessage& f) { RemoveTree(f.SettingsFolder()); },
         [=](LaunchMessage& f) { return f.NotFound("", " does not exist" + again); }, nullptr},
        {"NoSettingsFile", kResultLaunch, [](LaunchMessage& f) { DeleteFileA(f.Settings().c_str()); },
         [=](LaunchMessage& f) { return f.NotFound("", " does not exist" + again); }, nullptr},
        {"SettingsFileIsAFolder", kResultLaunch,
         [](LaunchMessage& f) {
             DeleteFileA(f.Settings().c_str());
             CreateDirectoryA(f.Settings().c_str(), nullptr);
         },
         [](LaunchMessage& f) {
             return f.NotFound("", " cannot be read: " + SystemWords(ERROR_ACCESS_DENIED) + ". The exported image is ");
         },
         nullptr},
        SettingsCase("SettingsEmpty", "", "", " is empty" + again),
        SettingsCase("SettingsTooLong", lengthFiller, "",
                     " is longer than the 1022 bytes the plug-in reads. The exported image is "),
        SettingsCase("SettingsWithLineFeedsOnly", "[General]\nApplicationPath=C:\\x\n", "no line of ",
                     " ends with CR LF, the only line end the plug-in reads. The exported image is "),
        SettingsCase("SettingsWithoutKey", "[General]\r\nInstallPath=C:\\x\r\n", "",
                     " has no ApplicationPath in its [General] section" + again),
        SettingsCase(
            "LastLineWithoutLineEnd",
            [](LaunchMessage& f) { return "[General]\r\nApplicationPath=" + f.install; }, "the last line of ",
            " has no line end (CR LF), so it is not read. The exported image is "),
        SettingsCase(
            "KeyAfterSixteenEntries",
            [=](LaunchMessage& f) { return sixteenFirst + "ApplicationPath=" + f.install + "\r\n"; },
            "the plug-in reads the first 16 section and key lines of ",
            ", and ApplicationPath in [General] is not among them. The exported image is "),
        SettingsCase("FolderEmpty", "[General]\r\nApplicationPath=\r\n", "ApplicationPath in ", " is empty" + again),
        SettingsCase("FolderQuoted", "[General]\r\nApplicationPath=\"C:\\Program Files\\Lumivast\"\r\n",
                     "ApplicationPath in ",
                     " has a quotation mark; write the folder without one. The exported image is "),
        SettingsCase("FolderRelative", "[General]\r\nApplicationPath=.\\Lumivast\r\n", "ApplicationPath in ",
                     " is .\\Lumivast, not a folder that starts with a drive (C:\\) or two backslashes "
                     "(\\\\server). The exported image is "),
        {"ProgramMissing", kResultLaunch, [](LaunchMessage& f) { f.ProgramFolder(nullptr); },
         [](LaunchMessage& f) {
             return kProduct + " could not be started: " + f.root + "\\app\\" LUMIVAST_EXECUTABLE_NAME
                               ": " + SystemWords(ERROR_FILE_NOT_FOUND) + ". The exported image is " + f.Image() + ".";
         },
         nullptr},
        {"ProgramIsNoProgram", kResultLaunch, [](LaunchMessage& f) { f.ProgramFolder("not a program"); },
         [](LaunchMessage& f) {
             return kProduct + " could not be started: " + f.root + "\\app\\" LUMIVAST_EXECUTABLE_NAME
                               ": " + SystemWords(ERROR_BAD_EXE_FORMAT) + ". The exported image is " + f.Image() + ".";
         },
         nullptr},

        // Not the user's to fix: the codes alone.
        // In a later band: one row per request.
        {"Cancel", kResultCancel,
         [](LaunchMessage& f) {
             f.host.record.maxData = f.host.image.width * f.host.image.planes;
             f.host.cancelAtRequest = 1;
         },
         nullptr, nullptr},
        {"HostError", kAdvanceStateError,
         [](LaunchMessage& f) {
             f.host.record.maxData = f.host.image.width * f.host.image.planes;
             f.host.failAtRequest = 2;
             f.host.failCode = kAdvanceStateError;
         },
         nullptr, nullptr},
        {"TemporaryFolderMissing", kResultParam, [](LaunchMessage& f) { PointTempAt(f.root + "\\missing"); },
         [](LaunchMessage& f) {
             return kProduct + " could not export the image: the temporary folder " + f.root +
                    "\\missing\\ does not exist. Set TEMP and TMP to a folder that exists, such as C:\\Temp, and export again.";
         },
         nullptr},
        {"ImportFolderNotCreatable", kResultParam,
         [](LaunchMessage& f) {
             std::string temp = f.root + "\\readonly";
             CreateDirectoryA(temp.c_str(), nullptr);
             ASSERT_TRUE(MountTmpfs(OnDriveZ(temp), "size=1m,ro"));
             PointTempAt(temp);
         },
         [](LaunchMessage& f) {
             return kProduct + " could not export the image: the folder " + f.root +
                    "\\readonly\\LumivastImport cannot be created: " + SystemWords(ERROR_ACCESS_DENIED) +
                    ". Set TEMP and TMP to a folder you can write to, such as C:\\Temp, and export again.";
         },
         [](LaunchMessage& f) { EXPECT_TRUE(Unmount(OnDriveZ(f.root + "\\readonly"))); }},
        // The RAM disk came back empty, or the scratch disk is unplugged: nothing is made through
        // the link, and the system tells no target for a Unix link.
        {"ImportLinkToAFolderGone", kResultParam,
         [](LaunchMessage& f) {
             ASSERT_EQ(RunUnixCommand("ln -sfn '" + f.Unix(f.root + "\\gone") + "' '" + f.Unix(f.Import()) + "'"), 0);
         },
         [](LaunchMessage& f) {
             return kProduct + " could not export the image: the import folder " + f.Import() +
                    " is a link to a folder that is not there. Connect its drive, make the folder again or delete "
                    "the link, and export again.";
         },
         [](LaunchMessage& f) {
             EXPECT_FALSE(FileExists(f.root + "\\gone"));
             EXPECT_EQ(RunUnixCommand("rm -f '" + f.Unix(f.Import()) + "'"), 0);
         }},
        {"DocumentWithoutAName", kResultParam, [](LaunchMessage& f) { f.host.SetDocumentName(".psd"); },
         [](LaunchMessage&) {
             return kProduct + " could not export the image: the document's name gives no file name (it is empty or "
                               "only an extension, such as .psd). Save the document under a name (File > Save As) "
                               "and export again.";
         },
         nullptr},
        {"NoMemoryForTheContext", kResultMemory, [](LaunchMessage& f) { f.host.UseSuite(SuiteVariant::NewFails); },
         nullptr, nullptr},
        {"GuardFails", kResultGuard, [](LaunchMessage& f) { f.host.serveNullData = true; }, nullptr, nullptr},
    };
}

INSTANTIATE_TEST_SUITE_P(Failures, LaunchMessage, testing::ValuesIn(MessageCases()),
                         [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// A path shortened in a message: its start and its end around "...", the given end kept whole.
void ExpectShortened(const std::string& shortened, const std::string& path, const std::string& end)
{
    SCOPED_TRACE(shortened);
    size_t cut = shortened.find("...");
    ASSERT_NE(cut, std::string::npos);
    ASSERT_LT(shortened.size(), path.size());
    EXPECT_EQ(shortened.substr(0, cut), path.substr(0, cut));
    std::string tail = shortened.substr(cut + 3);
    EXPECT_EQ(tail, path.substr(path.size() - tail.size()));
    ASSERT_GE(tail.size(), end.size());
    EXPECT_EQ(tail.substr(tail.size() - end.size()), end);
}

// The message and what the buffer holds past it.
std::string FullMessage(const SimHost& host)
{
    std::string text = host.ErrorText();
    EXPECT_LE(text.size(), 255u);
    EXPECT_TRUE(host.ErrorBufferUntouchedFrom(1 + text.size()));
    return text;
}

// The folders of the long paths on drive C:, so that where their backslashes fall, and with it
// how much of each path the shortening keeps, is the same wherever the project is checked out.
std::string FolderOnDriveC(const std::string& name, size_t length)
{
    std::string base = "C:\\lumivast tests";
    CreateDirectoryA(base.c_str(), nullptr);
    base += "\\" + name;
    RemoveTree(base);
    CreateDirectoryA(base.c_str(), nullptr);
    return FolderOfLengthIn(base, length);
}

// An image path of 259 characters, and a command line of 519 with it: the words of the
// message stay whole, the paths give up their middles.
TEST(LaunchMessageLength, LongPathsLoseTheirMiddlesNeverTheReason)
{
    const std::string importName = "\\LumivastImport\\Sunset.ppm";
    const std::string executableName = "\\" LUMIVAST_EXECUTABLE_NAME;
    SimHost host;
    RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
    std::string temp = FolderOnDriveC("long temp", 259 - importName.size());
    PointTempAt(temp);
    std::string image = temp + importName;
    ASSERT_EQ(image.size(), 259u);
    // Each export after the hand-off window of the one before, so that the name stays Sunset.ppm.
    auto ExportAgain = [&] {
        AgePastHandOffWindow(temp + "\\LumivastImport");
        return host.Export();
    };
    std::string settings = ProfileFolder() + "\\" LUMIVAST_PRODUCT "\\Plugin.ini";

    EXPECT_EQ(ExportAgain(), kResultLaunch);
    host.GiveErrorBuffer();
    ASSERT_EQ(ExportAgain(), kResultReportString);
    std::string text = FullMessage(host);
    std::string start = kProduct + " was not found: " + settings + " does not exist. Install " + kProduct +
                        " again. The exported image is ";
    ASSERT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.back(), '.');
    ExpectShortened(text.substr(start.size(), text.size() - start.size() - 1), image, importName);

    std::string install = FolderOnDriveC("long install", 519 - 5 - image.size() - executableName.size());
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(install));
    host.record.errorString = nullptr;
    EXPECT_EQ(ExportAgain(), kResultLaunch);
    host.GiveErrorBuffer();
    ASSERT_EQ(ExportAgain(), kResultReportString);
    text = FullMessage(host);
    std::string before = kProduct + " could not be started: the command line for ";
    std::string between = " and the image would have 519 characters, more than 518. Use a shorter installation or "
                          "TEMP folder. The exported image is ";
    ASSERT_EQ(text.substr(0, before.size()), before);
    size_t middle = text.find(between);
    ASSERT_NE(middle, std::string::npos) << text;
    EXPECT_EQ(text.back(), '.');
    ExpectShortened(text.substr(before.size(), middle - before.size()), install + executableName, executableName);
    size_t last = middle + between.size();
    ExpectShortened(text.substr(last, text.size() - last - 1), image, importName);
    RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
}

// An export without a text buffer gives the code alone; with one, the words around the folder,
// which keeps its start and its end, the given end whole, around "...".
void ExpectFolderMessage(SimHost& host, const std::string& before, const std::string& after, const std::string& folder,
                         const std::string& end, int16_t code = kResultParam)
{
    host.record.errorString = nullptr;
    EXPECT_EQ(host.Export(), code);
    host.GiveErrorBuffer();
    ASSERT_EQ(host.Export(), kResultReportString);
    std::string text = FullMessage(host);
    ASSERT_GT(text.size(), before.size() + after.size()) << text;
    EXPECT_EQ(text.substr(0, before.size()), before);
    EXPECT_EQ(text.substr(text.size() - after.size()), after);
    ExpectShortened(text.substr(before.size(), text.size() - before.size() - after.size()), folder, end);
}

// A TEMP of 259 characters (260 with the backslash that ends it) or more, which need not exist:
// the folder named with its middle cut out, and what to do; the code alone without a buffer.
// An empty TMP is passed over for TEMP, as the system passes it over.
TEST(LaunchMessageLength, TemporaryFolderTooLongIsNamedWithWhatToDo)
{
    SimHost host;
    struct Case {
        size_t length;
        bool emptyTmp;
    };
    for (Case c : {Case{259, false}, Case{400, false}, Case{259, true}, Case{400, true}}) {
        std::string temp = "C:\\lumivast tests";
        for (int i = 1000; temp.size() < c.length; ++i) {
            temp += "\\folder " + std::to_string(i);
        }
        temp.resize(c.length);
        PointTempAt(temp);
        if (c.emptyTmp) {
            SetEnvironmentVariableA("TMP", "");
        }
        SCOPED_TRACE(std::to_string(c.length) + (c.emptyTmp ? ", TMP empty" : ", TMP and TEMP"));
        ExpectFolderMessage(host, kProduct + " could not export the image: the path of the temporary folder ",
                            " is too long (260 characters or more). Set TEMP and TMP to a shorter folder, such as "
                            "C:\\Temp, and export again.",
                            temp + "\\", "\\");
    }
}

// An import folder too long to take the file's name, from a TEMP that is short enough itself:
// the folder named with its middle cut out, and what to do; the code alone without a buffer.
TEST(LaunchMessageLength, ImportFolderWithoutRoomForANameIsNamedWithWhatToDo)
{
    SimHost host;
    const std::string import = "\\LumivastImport";
    // The shortest that leaves no room for Sunset.ppm, nor for a name of one letter; and the
    // longest whose import folder a path can still hold.
    for (size_t length : {259 - import.size() - 5, 259 - import.size()}) {
        std::string temp = FolderOnDriveC("no room", length);
        PointTempAt(temp);
        SCOPED_TRACE(length);
        ExpectFolderMessage(host, kProduct + " could not export the image: the path of the folder ",
                            " is too long to add a file name to it. Set TEMP and TMP to a shorter folder, such as "
                            "C:\\Temp, and export again.",
                            temp + import, import);
    }
    RemoveTree("C:\\lumivast tests\\no room");
}

// A path with room for the name cut to one letter and none for a numbered form: the text names
// that one name alone, as nothing else was tried, and says why no number was.
TEST(LaunchMessageLength, NameWithoutRoomForANumberIsNamedAlone)
{
    SimHost host;
    const std::string import = "\\LumivastImport";
    std::string temp = FolderOnDriveC("no number", 259 - import.size() - std::string("\\S.ppm").size());
    PointTempAt(temp);
    std::string image = temp + import + "\\S.ppm";
    CreateDirectoryA((temp + import).c_str(), nullptr);
    const struct {
        const char* name;
        bool readOnly;
        const char* after;
    } cases[] = {
        {"an old read-only image", true,
         ", S.ppm is taken by a file the plug-in does not delete, and the path leaves no room for a numbered name. "
         "Removing that file lets the export go on."},
        {"a recent image", false,
         ", S.ppm is taken by an image of the last 10 minutes, and the path leaves no room for a numbered name: a "
         "later export removes it, or delete it now."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFileAttributesA(image.c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteWholeFile(image, OwnImageBytes());
        if (c.readOnly) {
            ASSERT_TRUE(DateLastWrite(image, -2 * 24 * 3600));
            ASSERT_TRUE(SetFileAttributesA(image.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        ExpectFolderMessage(host, kProduct + " could not export the image: in ", c.after, temp + import, import,
                            kResultOpen);
        EXPECT_EQ(ReadWholeFile(image), OwnImageBytes());
        EXPECT_EQ(FileNamesIn(temp + import), std::vector<std::string>{"S.ppm"});
    }
    SetFileAttributesA(image.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveTree("C:\\lumivast tests\\no number");
}

} // namespace
