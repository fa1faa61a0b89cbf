// Paths and names walked by characters: in the double-byte code pages a second byte of 0x5C
// is part of a character, not a backslash, and no byte of a character survives a filter alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry/ExportContext.h"
#include "handoff/MessageText.h"
#include "handoff/OutputName.h"
#include "handoff/PathString.h"
#include "support/CodePages.h"

namespace {

struct NamedCodePage {
    const char* name;
    CodePage codePage;
};

// A folder whose last character's second byte is 0x5C, in the code page that has it.
struct TrailCase {
    NamedCodePage page;
    std::string folder;
};

std::vector<TrailCase> TrailCases()
{
    return {
        {{"932", CodePage932()}, "C:\\Users\\\x83\x5C"},            // ソ
        {{"932", CodePage932()}, "C:\\Users\\\x8F\x5C\x95\x5C"},    // 十表
        {{"950", CodePage950()}, "C:\\Users\\\xB3\x5C"},            // 許
        {{"950", CodePage950()}, "C:\\Users\\a\xA5\\\xBB\x5C"},     // a功蓋
    };
}

std::unique_ptr<unsigned char[]> NameField(const std::string& name)
{
    auto field = std::make_unique<unsigned char[]>(sizeof(ExportRecord::filename));
    field[0] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), field.get() + 1);
    return field;
}

} // namespace

TEST(DoubleBytePaths, ASecondByteOfBackslashEndsNoFolder)
{
    for (const TrailCase& c : TrailCases()) {
        const CodePage& page = c.page.codePage;
        SCOPED_TRACE(c.page.name);
        EXPECT_FALSE(EndsWithBackslash(c.folder, page));
        EXPECT_EQ(c.folder + "\\", AddTrailingBackslash(c.folder, page));
        EXPECT_EQ(c.folder, RemoveTrailingBackslash(c.folder, page));
        EXPECT_EQ(c.folder, RemoveTrailingBackslash(c.folder + "\\", page));
        EXPECT_EQ(c.folder + "\\Lumivast 4", JoinPath(c.folder, "Lumivast 4", page));
        EXPECT_EQ(c.folder + "\\Lumivast 4", JoinPath(c.folder + "\\", "Lumivast 4", page));
        // The same bytes in a single-byte code page end in a backslash.
        EXPECT_TRUE(EndsWithBackslash(c.folder, SingleByteCodePage()));
    }
}

// A share whose name ends in a second byte of 0x5C is a root all the same, and keeps the
// backslash that ends it; read byte by byte, the name would end early and leave none.
TEST(DoubleBytePaths, AShareRootKeepsItsBackslash)
{
    const std::string root = "\\\\srv\\\x83\x5C\\"; // \\srv\ソ\, in code page 932
    EXPECT_EQ(root, RemoveTrailingBackslash(root, CodePage932()));
    EXPECT_EQ(root.substr(0, root.size() - 1), RemoveTrailingBackslash(root, SingleByteCodePage()));
    const std::string server = "\\\\\x83\x5C\\share\\"; // \\ソ\share\, in code page 932
    EXPECT_EQ(server, RemoveTrailingBackslash(server, CodePage932()));
    EXPECT_EQ(server.substr(0, server.size() - 1), RemoveTrailingBackslash(server, SingleByteCodePage()));
}

TEST(DoubleBytePaths, EveryByteOfACharacterBecomesAnUnderscore)
{
    // ア is 83 41: its second byte is the letter A, which must not survive alone.
    EXPECT_EQ("__a__", SanitizeName("\x83\x41" "a\x95\x5C", CodePage932()));
    EXPECT_EQ("_Aa__", SanitizeName("\x83\x41" "a\x95\x5C", SingleByteCodePage()));
    EXPECT_EQ("__b", SanitizeName("\xB3\x5C" "b", CodePage950()));
    // A lead byte at the very end has no second byte: one underscore.
    EXPECT_EQ("x_", SanitizeName("x\x83", CodePage932()));
}

TEST(DoubleBytePaths, DocumentNamesKeepTheCharactersAroundASecondByteOfBackslash)
{
    struct Case {
        NamedCodePage page;
        std::string document;
        const char* fileName;
    };
    const std::vector<Case> cases = {
        {{"932", CodePage932()}, "\x95\x5C" "Sunset.psd", "__Sunset.ppm"},
        {{"932", CodePage932()}, "C:\\\x83\x5C\\Photo \x83\x5C.tif", "Photo___.ppm"},
        {{"950", CodePage950()}, "\xB3\x5C\xA5\x5C" ".jpg", "____.ppm"},
        {{"950", CodePage950()}, "D:\\a.b\\\xB3\x5C" "x.y.psd", "__x_y.ppm"},
        // A single-byte code page keeps treating every backslash byte as a separator.
        {{"1252", SingleByteCodePage()}, "\x95\x5C" "Sunset.psd", "Sunset.ppm"},
        // The bytes of Straße and COM¹ in 1252; in 950 (and 936) DF 65 and B9 2E are one
        // character each, and the full stop goes with it.
        {{"1252", SingleByteCodePage()}, "Stra\xDF" "e.jpg", "Stra_e.ppm"},
        {{"950", CodePage950()}, "Stra\xDF" "e.jpg", "Stra__.ppm"},
        {{"1252", SingleByteCodePage()}, "COM\xB9.psd", "COM_.ppm"},
        {{"950", CodePage950()}, "COM\xB9.psd", "COM__psd.ppm"},
    };
    for (const Case& c : cases) {
        auto field = NameField(c.document);
        EXPECT_EQ(c.fileName, OutputFileName(field.get(), kOutputPPM, c.page.codePage)) << c.page.name;
    }
}

TEST(DoubleBytePaths, ShortenedPathsCutBetweenCharactersAndAtRealBackslashes)
{
    std::string hiragana; // あ, 82 A0, twenty times
    for (int i = 0; i < 20; ++i) {
        hiragana += "\x82\xA0";
    }
    EXPECT_EQ("\x82\xA0...\x82\xA0\x82\xA0", ShortenPath(hiragana, 10, CodePage932()));

    std::string folders = "C:\\";
    for (int i = 0; i < 40; ++i) {
        folders += "\x95\x5C"; // 表
    }
    folders += "\\photo.ppm";
    EXPECT_EQ("C:\\...\\photo.ppm", ShortenPath(folders, 30, CodePage932()));

    // A message cut at the buffer's end loses a whole character, never half of one.
    std::string words(253, 'w');
    EXPECT_EQ(words + "\x82\xA0", FitMessage(words + "\x82\xA0\x82\xA0", {}, 256, CodePage932()));
}
