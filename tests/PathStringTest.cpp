#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "entry/Error.h"
#include "handoff/FileSystem.h"
#include "handoff/PathString.h"
#include "handoff/SafeBuffer.h"
#include "support/DriveLetter.h"
#include "support/StringTable.h"
#include "support/TestEnv.h"

namespace {

// Allocations of this program of this many bytes or more fail while a test asks for it.
size_t failingAllocationSize = SIZE_MAX;

// Makes every allocation of at least the size fail for as long as it lives.
struct AllocationFailure {
    explicit AllocationFailure(size_t size) { failingAllocationSize = size; }
    ~AllocationFailure() { failingAllocationSize = SIZE_MAX; }
};

FileList Sorted(FileList files)
{
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

void* operator new(std::size_t size)
{
    void* block = size < failingAllocationSize ? HeapAlloc(GetProcessHeap(), 0, size == 0 ? 1 : size) : nullptr;
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void operator delete(void* block) noexcept
{
    HeapFree(GetProcessHeap(), 0, block);
}

void operator delete(void* block, std::size_t) noexcept
{
    HeapFree(GetProcessHeap(), 0, block);
}

TEST(PathText, BackslashRules)
{
    EXPECT_FALSE(EndsWithBackslash(""));
    EXPECT_FALSE(EndsWithBackslash("C:\\x/"));
    EXPECT_TRUE(EndsWithBackslash("C:\\x\\"));

    EXPECT_EQ("", AddTrailingBackslash(""));
    EXPECT_EQ("C:\\x\\", AddTrailingBackslash("C:\\x"));
    EXPECT_EQ("C:\\x\\", AddTrailingBackslash("C:\\x\\"));
    EXPECT_EQ("C:\\x/\\", AddTrailingBackslash("C:\\x/"));

    EXPECT_EQ("", RemoveTrailingBackslash(""));
    EXPECT_EQ("C:\\x", RemoveTrailingBackslash("C:\\x"));
    EXPECT_EQ("C:\\x\\", RemoveTrailingBackslash("C:\\x\\\\"));
}

// Without its backslash a root names another place or none: "R:" is the drive's current folder.
TEST(PathText, ARootKeepsItsBackslash)
{
    const struct {
        const char* path;
        const char* withoutBackslash;
    } cases[] = {
        {"C:\\", "C:\\"},
        {"r:\\", "r:\\"},
        {"\\", "\\"},
        {"\\\\server\\share\\", "\\\\server\\share\\"},
        {"R:\\LumivastImport\\", "R:\\LumivastImport"},
        {"1:\\", "1:"},
        {"C:x\\", "C:x"},
        {"\\\\server\\", "\\\\server"},
        {"\\\\server\\share\\Temp\\", "\\\\server\\share\\Temp"},
        {"\\\\\\share\\", "\\\\\\share"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.withoutBackslash, RemoveTrailingBackslash(c.path)) << c.path;
    }
}

TEST(PathText, JoinPath)
{
    EXPECT_EQ("C:\\Temp\\name", JoinPath("C:\\Temp", "name"));
    EXPECT_EQ("C:\\Temp\\name", JoinPath("C:\\Temp\\", "name"));
    EXPECT_EQ("name", JoinPath("", "name"));
    EXPECT_EQ("C:\\Temp\\", JoinPath("C:\\Temp", ""));
    EXPECT_EQ("C:\\Temp\\\\name", JoinPath("C:\\Temp\\", "\\name"));
    EXPECT_EQ("C:\\Temp/\\name", JoinPath("C:\\Temp/", "name"));
}

TEST(PathText, SanitizeName)
{
    const std::string nameChars = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";
    EXPECT_EQ(nameChars, SanitizeName(nameChars));
    EXPECT_EQ("My_Photo_(2)", SanitizeName("My Photo (2)"));
    EXPECT_EQ("Photo_1_0-final", SanitizeName("Photo 1.0-final"));
    EXPECT_EQ("a_b_c_d_e", SanitizeName("a/b\\c:d.e"));
    EXPECT_EQ("", SanitizeName(""));
    EXPECT_EQ("____", SanitizeName("\x80\xC4\xDF\xFF"));
    // The zero byte is not a name character, although it ends the character set's text.
    EXPECT_FALSE(IsNameChar('\0'));
    EXPECT_EQ("a_b", SanitizeName(std::string("a\0b", 3)));
}

TEST(FileSystem, PathExistsAndCreateFolder)
{
    std::string folder = FreshFolder("exists");
    std::string file = folder + "\\file.txt";
    WriteWholeFile(file, "x");

    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(folder));
    EXPECT_TRUE(PathExists(folder + "\\"));
    EXPECT_FALSE(PathExists(folder + "\\missing"));
    EXPECT_THROW(PathExists(""), EError);

    std::string created = folder + "\\new";
    EXPECT_TRUE(CreateFolder(created));
    EXPECT_TRUE(PathExists(created));
    EXPECT_FALSE(CreateFolder(created));
    EXPECT_FALSE(CreateFolder(folder + "\\missing\\child"));
    EXPECT_FALSE(PathExists(folder + "\\missing"));
    EXPECT_THROW(CreateFolder(""), EError);
}

// A RAM disk or a USB stick at its root, as the temporary folder: the root is there, and a folder
// is made in it.
TEST(FileSystem, DriveRootExists)
{
    std::string disk = FreshFolder("disk");
    DriveLetter drive('P', disk);
    ASSERT_EQ(drive.root, "P:\\");
    EXPECT_TRUE(PathExists(drive.root));
    EXPECT_TRUE(PathExists("C:\\"));
    EXPECT_TRUE(CreateFolder(drive.root + "LumivastImport"));
    EXPECT_TRUE(PathExists(drive.root + "LumivastImport\\"));
    EXPECT_TRUE(FileExists(disk + "\\LumivastImport"));
}

TEST(FileSystem, ListFilesGivesBareNamesOfFilesOnly)
{
    std::string folder = FreshFolder("list");
    WriteWholeFile(folder + "\\one.ppm", "1");
    WriteWholeFile(folder + "\\two words.txt", "2");
    CreateFolder(folder + "\\sub");
    WriteWholeFile(folder + "\\sub\\inner.ppm", "3");

    EXPECT_EQ((FileList{"one.ppm", "two words.txt"}), Sorted(ListFiles(folder)));
    EXPECT_EQ((FileList{"one.ppm", "two words.txt"}), Sorted(ListFiles(folder + "\\")));
    EXPECT_TRUE(ListFiles(folder + "\\missing").empty());
    EXPECT_TRUE(ListFiles(folder + "\\one.ppm").empty());
    EXPECT_TRUE(ListFiles("").empty());
}

// The list of short names outgrows what may be allocated, after the search pattern was made: the
// scan ends with the exception, and its search must be closed all the same. An open search keeps
// the folder from being removed.
TEST(FileSystem, ListFilesClosesItsSearchWhenTheListCannotGrow)
{
    std::string folder = FreshFolder("scan");
    const size_t failingSize = 4 * (folder.size() + 8); // more than the pattern's string can take
    const size_t fileCount = failingSize / sizeof(PathString) + 1;
    for (size_t number = 0; number < fileCount; ++number) {
        WriteWholeFile(folder + "\\" + std::to_string(number), "x");
    }
    {
        AllocationFailure failure(failingSize);
        EXPECT_THROW(ListFiles(folder), std::bad_alloc);
    }
    for (size_t number = 0; number < fileCount; ++number) {
        DeleteFileA((folder + "\\" + std::to_string(number)).c_str());
    }
    EXPECT_TRUE(RemoveDirectoryA(folder.c_str())) << GetLastError();
    EXPECT_FALSE(FileExists(folder));
}

// The purge takes only its own older images, and passes over one that another program holds.
TEST(FileSystem, PurgeDeletesOnlyOlderImagesAndPassesOverAHeldOne)
{
    std::string folder = FreshFolder("delete");
    for (const char* name : {"a.ppm", "b.pfm", "held.ppm", "c.txt", "d"}) {
        WriteWholeFile(folder + "\\" + name, OwnImageBytes());
    }
    CreateFolder(folder + "\\sub");
    WriteWholeFile(folder + "\\sub\\inner.ppm", "x");
    AgePastHandOffWindow(folder);
    AgePastHandOffWindow(folder + "\\sub");
    HANDLE held = CreateFileA((folder + "\\held.ppm").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    DeleteFilesInFolder(folder);
    CloseHandle(held);

    EXPECT_EQ((FileList{"c.txt", "d", "held.ppm"}), Sorted(ListFiles(folder)));
    EXPECT_TRUE(FileExists(folder + "\\sub\\inner.ppm"));
    EXPECT_THROW(DeleteFilesInFolder(""), EError);
}

TEST(FileSystem, GetTempFolderEndsInABackslashAndNamesOverlongFolders)
{
    std::string temp = UseTempFolder("temp");
    PathString folder = "old";
    ASSERT_EQ(FolderNoFault, GetTempFolder(folder));
    EXPECT_EQ(temp + "\\", folder);

    // GetTempPathW's answer has a trailing backslash: 258 characters plus it fit in 260 bytes.
    std::string fits = "Z:\\" + std::string(255, 'f');
    SetEnvironmentVariableA("TMP", fits.c_str());
    ASSERT_EQ(FolderNoFault, GetTempFolder(folder));
    EXPECT_EQ(fits + "\\", folder);

    // One more, or far more, is too long: named for the user, from TMP, else from TEMP.
    for (const std::string& temp : {fits + "g", "Z:\\" + std::string(400, 'h')}) {
        SetEnvironmentVariableA("TMP", temp.c_str());
        EXPECT_EQ(FolderTooLong, GetTempFolder(folder));
        EXPECT_EQ(temp + "\\", folder);
        SetEnvironmentVariableA("TMP", nullptr);
        SetEnvironmentVariableA("TEMP", (temp + "\\").c_str());
        EXPECT_EQ(FolderTooLong, GetTempFolder(folder));
        EXPECT_EQ(temp + "\\", folder);
    }
    PointTempAt(temp);
}

// An empty variable is passed over, as the system passes it over: an empty TMP beside TEMP gives
// TEMP's folder, and one too long is named from TEMP too.
TEST(FileSystem, EmptyTmpGivesTheFolderOfTemp)
{
    std::string temp = UseTempFolder("empty tmp");
    std::string tooLong = "Z:\\" + std::string(400, 'h');
    struct Case {
        const char* tmp;
        std::string temp;
        EFolderFault fault;
        std::string folder;
    } cases[] = {
        {"", temp + "\\", FolderNoFault, temp + "\\"},
        {"", tooLong, FolderTooLong, tooLong + "\\"},
        {nullptr, tooLong, FolderTooLong, tooLong + "\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmp == nullptr ? "no TMP" : "empty TMP");
        SetEnvironmentVariableA("TMP", c.tmp);
        SetEnvironmentVariableA("TEMP", c.temp.c_str());
        PathString folder = "old";
        EXPECT_EQ(c.fault, GetTempFolder(folder));
        EXPECT_EQ(c.folder, folder);
    }
    PointTempAt(temp);
}

// A character of two bytes in the ANSI code page, when it has such characters (932, 936, 949,
// 950, UTF-8); else 0.
wchar_t TwoByteCharacter()
{
    for (wchar_t character : {L'\x4E00', L'\x00E9'}) {
        char bytes[4] = {};
        BOOL lossy = FALSE;
        BOOL* report = GetACP() == CP_UTF8 ? nullptr : &lossy;
        int length = WideCharToMultiByte(CP_ACP, 0, &character, 1, bytes, sizeof(bytes), nullptr, report);
        if (length == 2 && !lossy) {
            return character;
        }
    }
    return 0;
}

// Fewer than 260 characters can take 260 bytes and more in a double-byte code page: too long for
// the ANSI calls, and named so, as far as the code page shows it.
TEST(FileSystem, TempFolderWhoseCodePageFormIsTooLongIsNamed)
{
    wchar_t character = TwoByteCharacter();
    if (character == 0) {
        GTEST_SKIP() << "code page " << GetACP() << " writes every character in one byte";
    }
    std::string temp = UseTempFolder("long in the code page");
    std::wstring wide(temp.begin(), temp.end());
    wide += L"\\" + std::wstring(130, character);
    ASSERT_LT(wide.size() + 1, 260u);
    SetEnvironmentVariableW(L"TMP", wide.c_str());
    PathString folder;
    EXPECT_EQ(FolderAnsiTooLong, GetTempFolder(folder));
    EXPECT_EQ(Narrow(wide + L"\\", CP_ACP), folder);
    PointTempAt(temp);
}

// Georgian letters have a place in no ANSI code page, whatever the machine's language.
TEST(FileSystem, TempFolderNamedOutsideTheCodePageComesAsItsShortName)
{
    std::string outside = FreshFolder("outside");
    std::wstring parent(outside.begin(), outside.end());
    std::wstring named = parent + L"\\\x10E5\x10D0\x10E0\x10D7\x10E3\x10DA\x10D8 \x10D0";
    RemoveDirectoryW((named + L"\\LumivastImport").c_str()); // left by an earlier run
    RemoveDirectoryW(named.c_str());
    ASSERT_TRUE(CreateDirectoryW(named.c_str(), nullptr));
    SetEnvironmentVariableW(L"TMP", named.c_str());
    PathString folder;
    ASSERT_EQ(FolderNoFault, GetTempFolder(folder));
    EXPECT_EQ(std::string::npos, folder.find('?')) << folder;
    EXPECT_TRUE(EndsWithBackslash(folder));
    EXPECT_TRUE(PathExists(folder)) << folder;
    EXPECT_TRUE(CreateFolder(JoinPath(folder, "LumivastImport")));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((named + L"\\LumivastImport").c_str()));

    // Not there, it has no short name either: the folder as far as the code page shows it.
    SetEnvironmentVariableW(L"TMP", (named + L"\\\x10E5").c_str());
    EXPECT_EQ(FolderMissing, GetTempFolder(folder));
    EXPECT_NE(std::string::npos, folder.find("\\?\\")) << folder;
}

// Names compare as Windows compares them: the extension in any case.
TEST(FileSystem, OnlyTheImagesOfThePluginAreDeleted)
{
    std::string folder = FreshFolder("images");
    for (const char* name : {"old.ppm", "old.pfm", "notes.txt", "photo.ppm.txt", "ppm", ".ppm", "OLD.PPM", "Old.Pfm"}) {
        WriteWholeFile(folder + "\\" + name, OwnImageBytes());
    }
    CreateDirectoryA((folder + "\\sub.ppm").c_str(), nullptr);
    AgePastHandOffWindow(folder);
    DeleteFilesInFolder(folder);
    EXPECT_EQ((FileList{".ppm", "notes.txt", "photo.ppm.txt", "ppm"}), Sorted(ListFiles(folder)));
    EXPECT_TRUE(PathExists(folder + "\\sub.ppm"));
}

TEST(SafeBuffer, CopyAndFormatStayInsideTheBuffer)
{
    char buffer[262];
    FillBytes(buffer, sizeof(buffer), '#');
    SafeCopy(buffer + 1, 260, std::string(300, 'c').c_str());
    EXPECT_EQ(std::string(259, 'c'), std::string(buffer + 1));
    EXPECT_EQ('#', buffer[0]);
    EXPECT_EQ('#', buffer[261]);

    char small[8];
    FillBytes(small, sizeof(small), '#');
    SafeFormat(small + 1, 6, "%s-%i", "abcdef", 42);
    EXPECT_EQ('#', small[0]);
    EXPECT_EQ('#', small[7]);
    EXPECT_EQ('\0', small[6]);
    EXPECT_EQ(0u, std::string("abcdef-42").find(small + 1));

    SafeFormat(small, sizeof(small), "%i|%s", 7, "ok");
    EXPECT_STREQ("7|ok", small);
}

TEST(SafeBuffer, TextOperationsAndGuards)
{
    char text[] = "C:\\x=y";
    EXPECT_EQ(6u, SafeLength(text));
    EXPECT_TRUE(SafeEquals(text, "C:\\x=y"));
    EXPECT_FALSE(SafeEquals(text, "C:\\x=Y"));
    EXPECT_EQ(text + 4, SafeFindChar(text, '='));
    EXPECT_EQ(nullptr, SafeFindChar(text, '['));

    char buffer[4];
    EXPECT_THROW(FillBytes(nullptr, 4, 0), EError);
    EXPECT_THROW(SafeCopy(nullptr, 4, "x"), EError);
    EXPECT_THROW(SafeCopy(buffer, 4, nullptr), EError);
    EXPECT_THROW(SafeFormat(nullptr, 4, "x"), EError);
    EXPECT_THROW(SafeFormat(buffer, 4, nullptr), EError);
    EXPECT_THROW(SafeLength(nullptr), EError);
    EXPECT_THROW(SafeEquals(nullptr, "x"), EError);
    EXPECT_THROW(SafeEquals("x", nullptr), EError);
    EXPECT_THROW(SafeFindChar(nullptr, 'x'), EError);
}
