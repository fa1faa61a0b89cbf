/*
 * Checks how SettingsFile turns the bytes of an ini file into entries and answers lookups from
 * them. The tests write exact bytes into a fresh folder, call Load, and then either ask Lookup or
 * inspect the text buffer and the entry array directly. A Load must have succeeded before Lookup,
 * which otherwise throws. Lookup has three outcomes that the tests keep apart: text inside the
 * object's own buffer, the caller's fallback pointer, or null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnv.h"
#include "entry/Error.h"
#include "handoff/SettingsFile.h"

using namespace std::string_literals;

namespace {

// Recognised by its address, not its text, so a lookup must hand back this very pointer.
const char kFallback[] = "<fallback>";
const std::string kTwoLines = "[General]\r\nApplicationPath=C:\\Apps\\Lumivast 4\r\n";

// The two lines, then one filler line that brings the file to the given size.
std::string FileOfSize(size_t size)
{
    // The two lines take 47 bytes, so 1022 needs 1022 - 47 - 2 = 973 filler characters. A size
    // below 49 would wrap round to a huge count.
    return kTwoLines + std::string(size - kTwoLines.size() - 2, 'x') + "\r\n";
}

// Keys count from 1, and applicationPathAt 0 leaves ApplicationPath out. The section line is an
// entry too, so key 15 is the 16th entry.
std::string GeneralWithKeys(int count, int applicationPathAt)
{
    std::string bytes = "[General]\r\n";
    for (int index = 1; index <= count; ++index) {
        bytes += index == applicationPathAt ? "ApplicationPath=found\r\n" : "Key" + std::to_string(index) + "=v\r\n";
    }
    return bytes;
}

struct GrammarCase {
    const char* what;
    std::string bytes;
    bool loads;
    // Null and kFallback are different results: the search gives null when it meets a section
    // named like the key, and the fallback when it runs out of entries. For a file that does not
    // load the value is not looked at.
    const char* value; // kFallback, nullptr or the expected text
    const char* section = "General";
    const char* key = "ApplicationPath";
};

// Neighbouring rows mark the limits: 1022 bytes load and 1023 do not, and the 15th key is found
// but the 16th is not. A later section does not end the search for a key. The row with comments
// cuts 11 bytes, the length of the section line, from the generated text so that the section
// appears once. The zero-byte row needs the s suffix, or the literal would end at that byte.
const std::vector<GrammarCase> kGrammarCases = {
    {"two lines", kTwoLines, true, "C:\\Apps\\Lumivast 4"},
    {"last line without line end", "[General]\r\nApplicationPath=C:\\Apps\\Lumivast 4", true, kFallback},
    {"LF line ends", "[General]\nApplicationPath=C:\\Apps\\Lumivast 4\n", false, nullptr},
    {"1022 bytes", FileOfSize(1022), true, "C:\\Apps\\Lumivast 4"},
    {"1023 bytes", FileOfSize(1023), false, nullptr},
    {"section name in lower case", "[general]\r\nApplicationPath=x\r\n", true, kFallback},
    {"blanks around and inside brackets", " \t[ \tGeneral\t ] \t\r\n \tApplicationPath \t= \tC:\\x y\t \r\n", true,
     "C:\\x y"},
    {"key with a blank inside", "[General]\r\nApplication Path=x\r\n", true, kFallback},
    {"key with a blank inside, asked for", "[General]\r\nApplication Path=x\r\n", true, "x", "General",
     "Application Path"},
    {"empty value", "[General]\r\nApplicationPath=\r\n", true, ""},
    {"value in quotation marks", "[General]\r\nApplicationPath=\"C:\\x\"\r\n", true, "\"C:\\x\""},
    {"value with equals signs and a lone CR", "[General]\r\nApplicationPath=a=b\rc\r\n", true, "a=b\rc"},
    {"key in a later section", "[General]\r\n[Other]\r\nApplicationPath=later\r\n", true, "later"},
    {"key only before the section", "ApplicationPath=early\r\n[General]\r\n", true, kFallback},
    {"key line names the section", "General=1\r\nApplicationPath=z\r\n", true, "z"},
    {"key line with brackets is a section", "Path=[x]\r\nApplicationPath=v\r\n", true, "v", "Path= x"},
    {"section named like the key ends the search", "[General]\r\n[ApplicationPath]\r\nApplicationPath=v\r\n", true,
     nullptr},
    {"first of duplicate keys", "[General]\r\nApplicationPath=first\r\nApplicationPath=second\r\n", true, "first"},
    {"15th key after the section", GeneralWithKeys(17, 15), true, "found"},
    {"16th key after the section", GeneralWithKeys(17, 16), true, kFallback},
    {"17th key after the section", GeneralWithKeys(17, 17), true, kFallback},
    {"comments and blank lines do not count",
     "; comment\r\n\r\n \t\r\nplain text\r\n[General]\r\n# note\r\n" + GeneralWithKeys(15, 15).substr(11), true,
     "found"},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + kTwoLines, true, kFallback},
    {"zero byte ends the text", "[General]\r\n\0ApplicationPath=x\r\n"s, true, kFallback},
    {"only lines that are no entries", "; comment\r\nplain\r\n\r\n", false, nullptr},
    {"empty file", "", false, nullptr},
};

} // namespace

TEST(SettingsFile, GrammarTable)
{
    std::string folder = FreshFolder("grammar");
    int number = 0;
    for (const GrammarCase& c : kGrammarCases) {
        SCOPED_TRACE(c.what);
        std::string path = folder + "\\case" + std::to_string(++number) + ".ini";
        WriteWholeFile(path, c.bytes);
        SettingsFile settings;
        ASSERT_EQ(c.loads, settings.Load(path.c_str()));
        ASSERT_EQ(c.loads, settings.IsLoaded());
        if (!c.loads) {
            continue;
        }
        const char* value = settings.Lookup(c.section, c.key, kFallback);
        // Both sides are const char*, so EXPECT_EQ compares addresses here.
        if (c.value == nullptr || c.value == kFallback) {
            EXPECT_EQ(c.value, value);
        } else {
            ASSERT_NE(nullptr, value);
            EXPECT_STREQ(c.value, value);
            // The result points into the settings object and is no copy, so it must not be used
            // after that object is gone.
            EXPECT_TRUE(value >= settings.text && value < settings.text + settings.dataLength);
        }
    }
}

TEST(SettingsFile, SixteenEntriesAreRecordedAndTheRestIsNotRead)
{
    std::string path = FreshFolder("sixteen") + "\\Plugin.ini";
    WriteWholeFile(path, GeneralWithKeys(17, 0));
    SettingsFile settings;
    ASSERT_TRUE(settings.Load(path.c_str()));
    EXPECT_EQ(16u, settings.entryCount);
    EXPECT_EQ(SectionEntry, settings.entries[0].kind);
    EXPECT_EQ(KeyEntry, settings.entries[15].kind);
    // Entries hold offsets into text, and names and values are terminated in place, so they read
    // as plain C strings.
    EXPECT_STREQ("Key15", settings.text + settings.entries[15].nameOffset);
    EXPECT_STREQ("v", settings.text + settings.entries[15].valueOffset);
    // The line after the 16th entry keeps its line end: it was never cut out.
    std::string rest(settings.text + settings.entries[15].valueOffset + 3);
    // The 3 skips the value "v" and the two bytes of its line end.
    EXPECT_EQ("Key16=v\r\nKey17=v\r\n", rest);
}

TEST(SettingsFile, EveryLoadStartsEmpty)
{
    std::string folder = FreshFolder("reload");
    std::string good = folder + "\\good.ini";
    WriteWholeFile(good, kTwoLines);
    SettingsFile settings;
    ASSERT_TRUE(settings.Load(good.c_str()));

    // Loads into an object that already holds a good file, so anything left over from it would
    // show.
    EXPECT_FALSE(settings.Load((folder + "\\missing.ini").c_str()));
    EXPECT_FALSE(settings.IsLoaded());
    EXPECT_EQ(0u, settings.dataLength);
    // Compares the whole buffer, not just dataLength bytes, so the old text must be wiped and not
    // merely hidden.
    EXPECT_EQ(std::string(kSettingsTextSize, '\0'), std::string(settings.text, kSettingsTextSize));
    EXPECT_THROW(settings.Lookup("General", "ApplicationPath", nullptr), EError);
}

TEST(SettingsFile, GuardsThrow)
{
    std::string path = FreshFolder("guards") + "\\Plugin.ini";
    WriteWholeFile(path, kTwoLines);
    SettingsFile settings;
    // A null or empty path throws, whereas a missing file only makes Load return false.
    EXPECT_THROW(settings.Load(nullptr), EError);
    EXPECT_THROW(settings.Load(""), EError);
    // The file is on disk by now, but no Load has succeeded on this object.
    EXPECT_THROW(settings.Lookup("General", "ApplicationPath", nullptr), EError);
    ASSERT_TRUE(settings.Load(path.c_str()));
    // With the file loaded, only the null argument can be the cause; a null fallback is allowed.
    EXPECT_THROW(settings.Lookup(nullptr, "ApplicationPath", nullptr), EError);
    EXPECT_THROW(settings.Lookup("General", nullptr, nullptr), EError);
}
