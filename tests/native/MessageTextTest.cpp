// Message texts on their own: placeholders, paths shortened in the middle, the fit into the
// host's buffer and the system's words made part of a sentence.
#include <gtest/gtest.h>

#include <string>

#include "handoff/MessageText.h"
#include "support/CodePages.h"

namespace {

const CodePage kSingleByte = SingleByteCodePage();

const std::string kImage = "C:\\Users\\name\\AppData\\Local\\Temp\\LumivastImport\\photo.ppm"; // 57 characters

TEST(MessageText, PlaceholdersTakeTheValuesAndLeaveTheRest)
{
    EXPECT_EQ(ReplacePlaceholders("^1 and ^2, ^1^0.", {"a", "b"}, kSingleByte), "a and b, a.");
    EXPECT_EQ(ReplacePlaceholders("^3 ^^1 ^ ^a ^10 end^", {"F", "S"}, kSingleByte), "^3 ^F ^ ^a F0 end^");
    EXPECT_EQ(ReplacePlaceholders("^1", {}, kSingleByte), "^1");
    // タ is 83 5E in 932: its second byte is a caret only in a single-byte code page.
    EXPECT_EQ(ReplacePlaceholders("\x83^1 ^1", {"x"}, CodePage932()), "\x83^1 x");
    EXPECT_EQ(ReplacePlaceholders("\x83^1 ^1", {"x"}, kSingleByte), "\x83x x");
}

TEST(MessageText, PathsLoseTheirMiddlesAtBackslashes)
{
    EXPECT_EQ(ShortenPath(kImage, 57, kSingleByte), kImage);
    EXPECT_EQ(ShortenPath(kImage, 40, kSingleByte), "C:\\Users\\...\\LumivastImport\\photo.ppm");
    EXPECT_EQ(ShortenPath(kImage, 30, kSingleByte), "C:\\Users\\...\\photo.ppm");
    // Without a backslash where the cut falls, the characters themselves are cut.
    EXPECT_EQ(ShortenPath("abcdefghijklmnopqrstuvwxyz", 10, kSingleByte), "ab...vwxyz");
    EXPECT_EQ(ShortenPath("abcdef", 3, kSingleByte), "...");
    EXPECT_EQ(ShortenPath("abcdef", 2, kSingleByte), "..");
}

TEST(MessageText, FitShortensTheLongestPathsAndKeepsTheWords)
{
    const std::string text = "File ^1 and ^2: ^3.";
    std::vector<MessageValue> values = {{kImage, true}, {"C:\\x\\short.ini", true}, {"Disk full", false}};
    std::string whole = "File " + kImage + " and C:\\x\\short.ini: Disk full.";
    EXPECT_EQ(FitMessage(text, values, whole.size(), kSingleByte), whole);
    // Seven characters too many: the longer path alone gives them up, at its backslashes.
    EXPECT_EQ(FitMessage(text, values, whole.size() - 7, kSingleByte),
              "File C:\\Users\\name\\...\\Temp\\LumivastImport\\photo.ppm and C:\\x\\short.ini: Disk full.");
    // Down to the length of the other path, then both give up room, and never a word of the rest.
    std::string tight = FitMessage(text, values, 40, kSingleByte);
    EXPECT_LE(tight.size(), 40u);
    EXPECT_EQ(tight.substr(tight.size() - 12), ": Disk full.");
    EXPECT_EQ(tight.substr(0, 5), "File ");
    size_t separator = tight.find(" and ");
    ASSERT_NE(separator, std::string::npos) << tight;
    EXPECT_NE(tight.substr(0, separator).find("..."), std::string::npos) << tight;
    EXPECT_NE(tight.substr(separator).find("..."), std::string::npos) << tight;
}

TEST(MessageText, TextsLongerThanTheBufferAreCutToIt)
{
    std::string words(300, 'w');
    EXPECT_EQ(FitMessage(words + "^1", {{"C:\\a\\b", true}}, 255, kSingleByte), std::string(255, 'w'));
    EXPECT_EQ(FitMessage("^1", {{words, false}}, 255, kSingleByte), std::string(255, 'w'));
}

TEST(MessageText, SystemWordsBecomePartOfASentence)
{
    EXPECT_EQ(SystemTextInSentence("Disk full.\r\n", "the file"), "Disk full");
    EXPECT_EQ(SystemTextInSentence("Bad EXE format for %1.\r\n", "the file"), "Bad EXE format for the file");
    EXPECT_EQ(SystemTextInSentence("%1 is not a valid Win32 application. \r\n", "the file"),
              "the file is not a valid Win32 application");
    EXPECT_EQ(SystemTextInSentence("100% done", "x"), "100% done");
    EXPECT_EQ(SystemTextInSentence("\r\n", "x"), "");
}

} // namespace
