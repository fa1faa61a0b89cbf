#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "entry/Error.h"
#include "handoff/PathString.h"
#include "handoff/SafeBuffer.h"
#include "support/TestEnv.h"

namespace {

FileList Sorted(FileList files)
{
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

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

TEST(FileSystem, DeleteFilesInFolderPassesOverAHeldFileAndKeepsSubFolders)
{
    std::string folder = FreshFolder("delete");
    for (const char* name : {"a.ppm", "b.pfm", "held.ppm", "c.txt", "d"}) {
        WriteWholeFile(folder + "\\" + name, "x");
    }
    CreateFolder(folder + "\\sub");
    WriteWholeFile(folder + "\\sub\\inner.ppm", "x");
    HANDLE held = CreateFileA((folder + "\\held.ppm").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    DeleteFilesInFolder(folder);
    CloseHandle(held);

    EXPECT_EQ((FileList{"held.ppm"}), ListFiles(folder));
    EXPECT_TRUE(FileExists(folder + "\\sub\\inner.ppm"));
    EXPECT_THROW(DeleteFilesInFolder(""), EError);
}

TEST(FileSystem, GetTempFolderEndsInABackslashAndRefusesOverlongFolders)
{
    std::string temp = UseTempFolder("temp");
    PathString folder = "old";
    ASSERT_TRUE(GetTempFolder(folder));
    EXPECT_EQ(temp + "\\", folder);

    // GetTempPathA's answer has a trailing backslash: 258 characters plus it fit in 260 bytes.
    std::string fits = "Z:\\" + std::string(255, 'f');
    SetEnvironmentVariableA("TMP", fits.c_str());
    ASSERT_TRUE(GetTempFolder(folder));
    EXPECT_EQ(fits + "\\", folder);

    SetEnvironmentVariableA("TMP", (fits + "g").c_str());
    folder = "old";
    EXPECT_FALSE(GetTempFolder(folder));
    EXPECT_EQ("", folder);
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
