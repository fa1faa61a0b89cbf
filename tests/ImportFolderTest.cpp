#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "entry/ExportContext.h"
#include "entry/HostApi.h"
#include "handoff/FileSystem.h"
#include "handoff/HandOffWindow.h"
#include "handoff/ImportFolder.h"
#include "handoff/LinkTarget.h"
#include "handoff/OutputName.h"
#include "handoff/PathString.h"
#include "support/NamingFixture.h"
#include "support/StringTable.h"
#include "support/TestEnv.h"

namespace {

struct NamingCase {
    std::string document;
    int16_t depth;
    std::string fileName; // empty when the step must refuse
};

// The step gives the file name in the import folder, or refuses with the output path all zeros.
void ExpectOutputPath(const std::string& document, int16_t depth, const std::string& import, const std::string& fileName)
{
    NamingFixture fixture(document, depth);
    if (fileName.empty()) {
        EXPECT_EQ(kResultParam, BuildOutputPath(&fixture.context));
        EXPECT_TRUE(fixture.OutputPathIsAllZeros());
    } else {
        EXPECT_EQ(kResultOk, BuildOutputPath(&fixture.context));
        EXPECT_EQ(import + "\\" + fileName, fixture.OutputPath());
        EXPECT_LE(fixture.OutputPath().size(), 259u);
    }
}

void ExpectNamingCases(const std::string& import, const std::vector<NamingCase>& cases)
{
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.document + " at depth " + std::to_string(c.depth));
        ExpectOutputPath(c.document, c.depth, import, c.fileName);
    }
}

// Reparse data as the system gives it for a link: the tag, the places of the two names, a
// symbolic link's flags, then the names.
std::vector<unsigned char> ReparseData(uint32_t tag, const std::wstring& substitute, const std::wstring& print)
{
    std::vector<unsigned char> data(8);
    std::memcpy(data.data(), &tag, sizeof(tag));
    auto add16 = [&](size_t value) {
        uint16_t field = static_cast<uint16_t>(value);
        data.insert(data.end(), reinterpret_cast<unsigned char*>(&field), reinterpret_cast<unsigned char*>(&field) + 2);
    };
    size_t substituteBytes = substitute.size() * sizeof(wchar_t);
    add16(0);
    add16(substituteBytes);
    add16(substituteBytes);
    add16(print.size() * sizeof(wchar_t));
    if (tag == IO_REPARSE_TAG_SYMLINK) {
        data.insert(data.end(), 4, 0);
    }
    for (const std::wstring* name : {&substitute, &print}) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(name->data());
        data.insert(data.end(), bytes, bytes + name->size() * sizeof(wchar_t));
    }
    return data;
}

std::vector<unsigned char> Cut(std::vector<unsigned char> data, size_t bytes)
{
    data.resize(data.size() - bytes);
    return data;
}

// A temporary folder whose import folder path has exactly the given length.
std::string UseTempFolderWithImportLength(const std::string& name, size_t importLength)
{
    std::string temp = FolderOfLength(name, importLength - std::string("\\LumivastImport").size());
    PointTempAt(temp);
    return ImportFolder(temp);
}

// The name as the host hands it over in the machine's code page: a character the code page lacks
// becomes its default character, never a look-alike of a name character.
std::string HostForm(const std::wstring& name)
{
    return Narrow(name, CP_ACP, GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS);
}

// What the filter makes of a character outside the name characters: an underscore for each of
// its bytes in the code page.
std::string Underscores(wchar_t character)
{
    return std::string(HostForm(std::wstring(1, character)).size(), '_');
}

} // namespace

TEST(ImportFolder, NamingExamples)
{
    std::string import = ImportFolder(UseTempFolder("naming"));
    const std::vector<NamingCase> cases = {
        {"Sunset.psd", 8, "Sunset.ppm"},
        {"Sunset.psd", 32, "Sunset.pfm"},
        {"Untitled-1", 16, "Untitled-1.ppm"},
        {"My Photo (2).tif", 8, "My_Photo_(2).ppm"},
        {"C:\\Images\\IMG_0042.JPG", 8, "IMG_0042.ppm"},
        {"C:\\Release 2.0\\Sunset", 8, "Sunset.ppm"},
        {"archive.tar.gz", 8, "archive_tar.ppm"},
        {"name.", 8, "name.ppm"},
        {"a&b#c.png", 8, "a_b_c.ppm"},
        {"Photo 1.0/final.psd", 8, "Photo_1_0_final.ppm"},
        {HostForm(L"Stra\x00DF" "e.jpg"), 8, "Stra" + Underscores(L'\x00DF') + "e.ppm"},
        {".psd", 8, ""},
        {"", 8, ""},
        {"C:\\Images\\", 8, ""},
        {"Sunset.psd", 1, ""}, // an image without an output format
    };
    ExpectNamingCases(import, cases);
}

// Windows would open a file named after a device as that device; only the whole filtered base
// name counts, in any case.
TEST(ImportFolder, DeviceNamesGetOneUnderscoreBefore)
{
    std::string import = ImportFolder(UseTempFolder("devices"));
    const std::vector<NamingCase> cases = {
        {"NUL.psd", 8, "_NUL.ppm"},
        {"nul.tif", 16, "_nul.ppm"},
        {"NUL.psd", 32, "_NUL.pfm"},
        {"NUL", 8, "_NUL.ppm"},
        {"nul.", 8, "_nul.ppm"},
        {"CON.psd", 8, "_CON.ppm"},
        {"Prn.psd", 8, "_Prn.ppm"},
        {"C:\\Images\\aux.txt", 8, "_aux.ppm"},
        {"com1.tif", 8, "_com1.ppm"},
        {"COM0.psd", 8, "_COM0.ppm"},
        {"COM9.psd", 8, "_COM9.ppm"},
        {"LPT0.psd", 8, "_LPT0.ppm"},
        {"lPt9.psd", 8, "_lPt9.ppm"},
        {"CONSOLE.psd", 8, "CONSOLE.ppm"},
        {"NULL.psd", 8, "NULL.ppm"},
        {"AUX1x.psd", 8, "AUX1x.ppm"},
        {"COM10.psd", 8, "COM10.ppm"},
        {"COM.psd", 8, "COM.ppm"},
        {"LPT.psd", 8, "LPT.ppm"},
        {"NU.psd", 8, "NU.ppm"},
        {"xNUL.psd", 8, "xNUL.ppm"},
        {"_NUL.psd", 8, "_NUL.ppm"},
        {"NUL .psd", 8, "NUL_.ppm"},
        {"CON.tar.gz", 8, "CON_tar.ppm"},
        {"NUL\\Sunset.psd", 8, "Sunset.ppm"},
        // Windows takes a superscript digit for a device's number; the filter leaves none.
        {HostForm(L"COM\x00B9.psd"), 8, "COM" + Underscores(L'\x00B9') + ".ppm"},
    };
    ExpectNamingCases(import, cases);
}

// What an export's purge leaves: every file of the hand-off window, whose application may not
// have opened it yet, files that are not its images, and sub-folders; older images go, and so does
// one dated further ahead than the window.
TEST(ImportFolder, PurgeDeletesFilesOutsideTheHandOffWindowAndKeepsSubFolders)
{
    std::string import = ImportFolder(UseTempFolder("purge"));
    CreateDirectoryA(import.c_str(), nullptr);
    CreateDirectoryA((import + "\\keep").c_str(), nullptr);
    WriteWholeFile(import + "\\keep\\inner.ppm", "x");
    ASSERT_TRUE(DateLastWrite(import + "\\keep\\inner.ppm", -(kHandOffWindowSeconds + 60)));
    const struct {
        const char* name;
        int64_t secondsFromNow;
    } files[] = {
        {"old.ppm", -(kHandOffWindowSeconds + 60)},
        {"old notes.txt", -(kHandOffWindowSeconds + 1)},
        {"future.pfm", 24 * 3600},
        {"recent.ppm", -(kHandOffWindowSeconds - 60)},
        {"just_written.pfm", 0},
    };
    for (const auto& file : files) {
        WriteWholeFile(import + "\\" + file.name, OwnImageBytes());
        ASSERT_TRUE(DateLastWrite(import + "\\" + file.name, file.secondsFromNow)) << file.name;
    }

    NamingFixture fixture(".psd", 8); // the naming fails after the purge
    EXPECT_EQ(kResultParam, BuildOutputPath(&fixture.context));
    EXPECT_THAT(ListFiles(import), testing::UnorderedElementsAre("just_written.pfm", "recent.ppm", "old notes.txt"));
    EXPECT_TRUE(FileExists(import + "\\keep\\inner.ppm"));
}

// Users move such folders to another drive with a junction or a link: the folder it points to
// holds the user's own files, which stay, old or new; only older images go.
TEST(ImportFolder, RedirectedFolderLosesOnlyTheOlderImagesAndIsWrittenThrough)
{
    std::string temp = UseTempFolder("redirect");
    std::string target = FreshFolder("redirect-target");
    for (const char* name : {"notes.txt", "old.ppm", "old.pfm", "recent.ppm"}) {
        WriteWholeFile(target + "\\" + name, OwnImageBytes());
    }
    for (const char* name : {"notes.txt", "old.ppm", "old.pfm"}) {
        ASSERT_TRUE(DateLastWrite(target + "\\" + name, -(kHandOffWindowSeconds + 60)));
    }
    std::string import = ImportFolder(temp);
    ASSERT_EQ(0, RunUnixCommand("ln -sfn '" + ToUnixPath(target) + "' '" + ToUnixPath(import) + "'"));
    ASSERT_NE(0u, GetFileAttributesA(import.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);

    NamingFixture fixture("Sunset.psd", 8);
    ASSERT_EQ(kResultOk, BuildOutputPath(&fixture.context));
    EXPECT_EQ(import + "\\Sunset.ppm", fixture.OutputPath());
    EXPECT_THAT(ListFiles(target), testing::UnorderedElementsAre("notes.txt", "recent.ppm"));
    WriteWholeFile(fixture.OutputPath(), "image");
    EXPECT_EQ("image", ReadWholeFile(target + "\\Sunset.ppm"));
}

TEST(ImportFolder, SecondExportOfTheSameDocumentLeavesTheFirstImageForItsWindow)
{
    UseTempFolder("second");
    NamingFixture first("Sunset.psd", 8);
    ASSERT_EQ(kResultOk, BuildOutputPath(&first.context));
    WriteWholeFile(first.OutputPath(), OwnImageBytes());

    NamingFixture second("Sunset.psd", 8);
    ASSERT_EQ(kResultOk, BuildOutputPath(&second.context));
    EXPECT_EQ(OwnImageBytes(), ReadWholeFile(first.OutputPath()));

    // Once the window is over the purge takes it, unless another opener holds it.
    ASSERT_TRUE(DateLastWrite(first.OutputPath(), -(kHandOffWindowSeconds + 60)));
    HANDLE held = CreateFileA(first.OutputPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    NamingFixture third("Sunset.psd", 8);
    EXPECT_EQ(kResultOk, BuildOutputPath(&third.context));
    CloseHandle(held);
    EXPECT_EQ(OwnImageBytes(), ReadWholeFile(third.OutputPath()));

    NamingFixture fourth("Sunset.psd", 8);
    ASSERT_EQ(kResultOk, BuildOutputPath(&fourth.context));
    EXPECT_FALSE(FileExists(fourth.OutputPath()));
}

TEST(ImportFolder, MissingTempFolderGivesParamErrorAndCreatesNothing)
{
    std::string missing = FreshFolder("missing") + "\\gone";
    PointTempAt(missing);
    NamingFixture fixture("Sunset.psd", 8);
    EXPECT_EQ(kResultParam, BuildOutputPath(&fixture.context));
    EXPECT_TRUE(fixture.OutputPathIsAllZeros());
    EXPECT_FALSE(FileExists(missing));
}

// A path over 259 characters would be cut at its end and lose its extension; the base name
// gives way instead.
TEST(ImportFolder, LongPathShortensTheBaseNameAndKeepsTheExtension)
{
    struct LongCase {
        size_t importLength;
        const char* document;
        int16_t depth;
        std::string fileName; // empty when the step must refuse
    };
    const std::vector<LongCase> cases = {
        {248, "Sunset.psd", 8, "Sunset.ppm"}, // 259 characters: fits as it is
        {250, "Sunset.psd", 8, "Suns.ppm"},
        {250, "Sunset.psd", 32, "Suns.pfm"},
        {253, "Sunset.psd", 8, "S.ppm"},
        {254, "Sunset.psd", 8, ""}, // not one character of the base name fits
        // A base cut down to a device's name would be opened as the device.
        {251, "CONSOLE.psd", 8, "CO.ppm"},
        {250, "com12.psd", 8, "com.ppm"},
        {251, "NUL.psd", 8, "_NU.ppm"},
    };
    int number = 0;
    for (const LongCase& c : cases) {
        SCOPED_TRACE(std::string(c.document) + " in an import folder of " + std::to_string(c.importLength) +
                     " characters");
        std::string import = UseTempFolderWithImportLength("long" + std::to_string(++number), c.importLength);
        ASSERT_EQ(c.importLength, import.size());
        ExpectOutputPath(c.document, c.depth, import, c.fileName);
    }
}

TEST(ImportFolder, DocumentNameOf255CharactersIsReadWhole)
{
    std::string import = ImportFolder(UseTempFolder("longname"));
    NamingFixture fixture(std::string(248, 'x') + "\\Sunset", 8);
    ExportRecord before = fixture.record;
    ASSERT_EQ(kResultOk, BuildOutputPath(&fixture.context));
    EXPECT_EQ(import + "\\Sunset.ppm", fixture.OutputPath());
    EXPECT_EQ(0, std::memcmp(&before, &fixture.record, sizeof(before)));
}

// Where a link leads, for the user: its own name for its target, else the system's in the form a
// user types (a volume mounted at the folder has only that, a share by its UNC name); data of other
// kinds or cut short, none.
TEST(ImportFolder, LinkTargetComesFromTheReparseData)
{
    const std::wstring volume = L"\\??\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\";
    const struct {
        const char* name;
        std::vector<unsigned char> data;
        const wchar_t* target; // null: none
    } cases[] = {
        {"junction", ReparseData(IO_REPARSE_TAG_MOUNT_POINT, L"\\??\\R:\\Scratch", L"R:\\Scratch"), L"R:\\Scratch"},
        {"mounted volume", ReparseData(IO_REPARSE_TAG_MOUNT_POINT, volume, L""),
         L"\\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\"},
        {"share", ReparseData(IO_REPARSE_TAG_SYMLINK, L"\\??\\UNC\\srv\\share\\Scratch", L""), L"\\\\srv\\share\\Scratch"},
        {"symbolic link", ReparseData(IO_REPARSE_TAG_SYMLINK, L"\\??\\R:\\", L"R:\\"), L"R:\\"},
        {"relative symbolic link", ReparseData(IO_REPARSE_TAG_SYMLINK, L"..\\Scratch", L""), L"..\\Scratch"},
        {"another kind", ReparseData(IO_REPARSE_TAG_DEDUP, L"\\??\\R:\\", L"R:\\"), nullptr},
        {"no names", ReparseData(IO_REPARSE_TAG_MOUNT_POINT, L"", L""), nullptr},
        {"cut short in its name", Cut(ReparseData(IO_REPARSE_TAG_MOUNT_POINT, volume, L""), 2), nullptr},
        {"cut short in its header", Cut(ReparseData(IO_REPARSE_TAG_SYMLINK, L"R:\\", L""), 12), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring target;
        EXPECT_EQ(LinkTargetFromReparseData(c.data.data(), c.data.size(), target), c.target != nullptr);
        if (c.target != nullptr) {
            EXPECT_EQ(target, c.target);
        }
    }
}

// A volume named by its GUID goes by the drive letter the system gives it, with the path on it; a
// volume the system does not know, and any other path, stay as they are.
TEST(ImportFolder, VolumeTargetIsNamedByItsDriveLetter)
{
    wchar_t volume[MAX_PATH] = {};
    ASSERT_TRUE(GetVolumeNameForVolumeMountPointW(L"C:\\", volume, MAX_PATH));
    const std::wstring unknown = L"\\\\?\\Volume{4c1b02c1-d990-11dc-99ae-806e6f6e6963}\\Scratch";
    const struct {
        std::wstring path;
        std::wstring shown;
    } cases[] = {
        {volume, L"C:\\"},
        {std::wstring(volume) + L"Scans\\2026", L"C:\\Scans\\2026"},
        {unknown, unknown},
        {L"\\\\srv\\share\\Scratch", L"\\\\srv\\share\\Scratch"},
        {L"\\\\?\\Volume{cut short", L"\\\\?\\Volume{cut short"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathByMountPoint(c.path), c.shown) << Narrow(c.path, CP_UTF8);
    }
}
