// The settings parser at the edges of its text and its 16 entries, on a heap object so that a
// step past the text is a step past the object.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "native/SettingsBytes.h"
#include "support/CodePages.h"
#include "support/ExpectGuard.h"

namespace {

const char kFallback[] = "<fallback>";

class SettingsParse : public testing::Test {
protected:
    std::unique_ptr<SettingsFile> settings = std::make_unique<SettingsFile>();

    const char* Find(const char* section, const char* key) { return settings->Lookup(section, key, kFallback); }
};

std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += line + std::to_string(index) + "=v\r\n";
    }
    return text;
}

} // namespace

TEST_F(SettingsParse, LargestFileEndingInALoneCarriageReturn)
{
    // The CR is the last byte read: its partner is looked for in the zero behind the data.
    std::string bytes = "[General]\r\nApplicationPath=C:\\x\r\n";
    bytes += std::string(1021 - bytes.size(), 'x') + "\r";
    ASSERT_EQ(1022u, bytes.size());
    ASSERT_TRUE(LoadSettingsBytes(*settings, bytes));
    EXPECT_STREQ("C:\\x", Find("General", "ApplicationPath"));

    EXPECT_FALSE(LoadSettingsBytes(*settings, std::string(1022, '\r')));
    EXPECT_FALSE(LoadSettingsBytes(*settings, bytes + "\n"));
}

TEST_F(SettingsParse, EntriesStopAtSixteenEvenWhenParsedAgain)
{
    std::string bytes = "[S]\r\n" + Lines(40, "k");
    ASSERT_TRUE(LoadSettingsBytes(*settings, bytes));
    EXPECT_EQ(16u, settings->entryCount);
    EXPECT_STREQ("v", Find("S", "k14"));
    EXPECT_EQ(kFallback, Find("S", "k15"));

    // A fresh text parsed into an object that holds 16 entries is recorded from the first entry,
    // never behind the ones already there.
    std::memcpy(settings->text, bytes.data(), bytes.size());
    ASSERT_TRUE(ParseSettingsText(*settings, CodePage{}));
    EXPECT_EQ(16u, settings->entryCount);
    EXPECT_STREQ("v", Find("S", "k14"));
}

TEST_F(SettingsParse, BlankAndEmptyNamesAndValuesAtTheEdges)
{
    ASSERT_TRUE(LoadSettingsBytes(*settings, " \t \r\n[ \t ]\r\n=\r\n \t=\t \r\nk="));
    EXPECT_EQ(3u, settings->entryCount);
    // The empty section opens at its line; the empty key after it has an empty value.
    EXPECT_STREQ("", Find("", ""));
    EXPECT_EQ(kFallback, Find("", "k"));

    ASSERT_TRUE(LoadSettingsBytes(*settings, "[General]\r\n\r\nApplicationPath=\r\n"));
    EXPECT_STREQ("", Find("General", "ApplicationPath"));
}

TEST_F(SettingsParse, TextEndsAtItsFirstZeroByte)
{
    ASSERT_TRUE(LoadSettingsBytes(*settings, std::string("[General]\r\n\0ApplicationPath=x\r\n", 31)));
    EXPECT_EQ(kFallback, Find("General", "ApplicationPath"));
    EXPECT_FALSE(LoadSettingsBytes(*settings, std::string(1000, '\0')));
}

TEST_F(SettingsParse, DataLengthBeyondTheTextIsAGuardViolation)
{
    settings->dataLength = kSettingsTextSize;
    ExpectGuard([&] { ParseSettingsText(*settings, CodePage{}); });
}

// What the parser tells about a text from which nothing was found: whether it read a line at
// all, and whether text is left behind its last line.
TEST_F(SettingsParse, SaysWhatItDidNotRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool loaded;
        uint32_t fault;
        bool unreadText;
    };
    const Case cases[] = {
        {"line feeds only", "[General]\nApplicationPath=x\n", false, SettingsNoLineEnd, true},
        {"one line without an end", "[General]", false, SettingsNoLineEnd, true},
        {"lines of plain text", "plain\r\ntext\r\n", false, SettingsNoEntry, false},
        {"plain text, then a key without an end", "plain\r\nApplicationPath=x", false, SettingsNoEntry, true},
        {"last line without an end", "[General]\r\nApplicationPath=x", true, SettingsNoFault, true},
        {"blanks and line feeds after the last line", "[General]\r\n \t\n\r", true, SettingsNoFault, false},
        {"seventeen entries", "[General]\r\n" + Lines(16, "Key"), true, SettingsNoFault, true},
        {"sixteen entries", "[General]\r\n" + Lines(15, "Key"), true, SettingsNoFault, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadSettingsBytes(*settings, c.bytes), c.loaded);
        EXPECT_EQ(settings->fault, c.fault);
        EXPECT_EQ(settings->unreadText, c.unreadText);
    }
}

// In 932 the folder ゾーン is 83 5D 81 5B 83 93: a closing and an opening bracket as second
// bytes, which must not make the key's line a section's.
TEST_F(SettingsParse, BracketsInsideDoubleByteCharactersAreNoSection)
{
    const std::string folder = "C:\\\x83\x5D\x81\x5B\x83\x93\\Lumivast 4\\";
    const std::string bytes = "[General]\r\nApplicationPath=" + folder + "\r\n";
    ASSERT_TRUE(LoadSettingsBytes(*settings, bytes, CodePage932()));
    EXPECT_EQ(folder, settings->Lookup("General", "ApplicationPath", "none"));

    ASSERT_TRUE(LoadSettingsBytes(*settings, bytes, SingleByteCodePage()));
    EXPECT_STREQ("none", settings->Lookup("General", "ApplicationPath", "none"));
}
