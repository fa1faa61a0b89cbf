// Every text of the built module in every language it has: each entry of the English table
// exists in the language with the same placeholders, those for the host's buffer hold whole in
// the language's ANSI code page, and each message fits the host's 255 bytes there with the longest values the tests
// use: the paths give up their middles, the words and the file names stay.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SimHost.h"
#include "StringTable.h"
#include "Variant.h"
#include "handoff/MessageText.h"
#include "resources/StringIds.h"

namespace {

// The ANSI code page of a Windows whose language it is.
const std::map<LANGID, UINT> kCodePages = {
    {0x0409, 1252}, {0x0407, 1252}, {0x040C, 1252}, {0x0C0A, 1252}, {0x0410, 1252}, {0x0416, 1252},
    {0x0413, 1252}, {0x041D, 1252}, {0x0406, 1252}, {0x0414, 1252}, {0x040B, 1252}, {0x0405, 1250},
    {0x0415, 1250}, {0x040E, 1250}, {0x041F, 1254}, {0x0419, 1251}, {0x0422, 1251}, {0x0411, 932},
    {0x0412, 949},  {0x0804, 936},  {0x0404, 950},
};

// The placeholders of a text in order: "^1^3" for "a ^1 b ^3.".
std::string Placeholders(const std::string& text)
{
    std::string found;
    // Testing i + 1 against the size keeps text[i + 1] in range and, unlike size() - 1, does not
    // wrap for an empty text.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '^' && text[i + 1] >= '0' && text[i + 1] <= '9') {
            found += text.substr(i, 2);
            ++i;
        }
    }
    return found;
}

// A translation may name its placeholders in another order than English, so both sides are sorted
// before they are compared: "^3^1" becomes "^1^3". Repeats are kept, so a placeholder used twice
// still differs from one used once.
std::string Sorted(std::string placeholders)
{
    std::vector<std::string> pairs;
    for (size_t i = 0; i < placeholders.size(); i += 2) {
        pairs.push_back(placeholders.substr(i, 2));
    }
    std::sort(pairs.begin(), pairs.end());
    std::string joined;
    for (const std::string& pair : pairs) {
        joined += pair;
    }
    return joined;
}

// A path of the given length that ends in the given name, in folders of ten characters.
std::string PathOfLength(size_t length, const std::string& end)
{
    // Whole folders are added while one more still fits, then up to nine x's fill the rest. For
    // length 259 and the 26 characters of "\LumivastImport\Sunset.ppm", the 9 characters here grow
    // by 22 folders to 229, and 4 x's make up the difference. The length must be at least 9 plus
    // the end's size, or the unsigned subtraction for the padding wraps.
    std::string path = "C:\\users\\";
    while (path.size() + end.size() + 10 <= length) {
        path += "folder 12\\";
    }
    path += std::string(length - path.size() - end.size(), 'x');
    return path + end;
}

// Count is a kind of value like the others, a number in digits, and not the number of enumerators.
// It has no case of its own in Value and takes the default there.
enum EValue { Image, Settings, Program, Temp, LongTemp, Folder, FullFolder, Profile, Relative, System, Mode, Depth, FileName, Count };

// What each message is filled with, in the order of its placeholders.
const std::map<UINT, std::vector<EValue>> kMessages = {
    {LUMIVAST_TEXT_BAD_MODE, {Mode, Depth}},
    {LUMIVAST_TEXT_FEW_CHANNELS, {Mode, Depth, Count}},
    {LUMIVAST_TEXT_OPEN_FAILED, {Image, System}},
    {LUMIVAST_TEXT_OPEN_HELD, {Image, System}},
    {LUMIVAST_TEXT_WRITE_FAILED, {Image, System}},
    {LUMIVAST_TEXT_WRITE_FAILED_KEPT, {Image, System, Count}},
    {LUMIVAST_TEXT_CLOSE_FAILED, {Image, System}},
    {LUMIVAST_TEXT_CLOSE_FAILED_KEPT, {Image, System}},
    {LUMIVAST_TEXT_SETTINGS_MISSING, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_UNREADABLE, {Settings, System, Image}},
    {LUMIVAST_TEXT_SETTINGS_EMPTY, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_TOO_LONG, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_NO_LINE_END, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_LAST_LINE, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_ENTRY_LIMIT, {Settings, Image}},
    {LUMIVAST_TEXT_SETTINGS_NO_KEY, {Settings, Image}},
    {LUMIVAST_TEXT_FOLDER_EMPTY, {Settings, Image}},
    {LUMIVAST_TEXT_FOLDER_QUOTED, {Settings, Image}},
    {LUMIVAST_TEXT_FOLDER_RELATIVE, {Settings, Relative, Image}},
    {LUMIVAST_TEXT_LINE_TOO_LONG, {Program, Count, Image}},
    {LUMIVAST_TEXT_NOT_STARTED, {Program, System, Image}},
    {LUMIVAST_TEXT_TEMP_MISSING, {Temp}},
    {LUMIVAST_TEXT_IMPORT_NOT_CREATED, {Folder, System}},
    {LUMIVAST_TEXT_TEMP_NO_ANSI, {Temp}},
    {LUMIVAST_TEXT_PROFILE_NO_ANSI, {Profile, Image}},
    {LUMIVAST_TEXT_TEMP_TOO_LONG, {LongTemp}},
    {LUMIVAST_TEXT_TEMP_ANSI_TOO_LONG, {LongTemp}},
    {LUMIVAST_TEXT_IMPORT_NO_ROOM, {FullFolder}},
    {LUMIVAST_TEXT_LINK_GONE, {Folder}},
    {LUMIVAST_TEXT_LINK_GONE_TO, {Folder, Temp}},
    {LUMIVAST_TEXT_NAMES_KEPT, {Folder, FileName, Count}},
    {LUMIVAST_TEXT_NAMES_RECENT, {Folder, FileName, Count, Count}},
    {LUMIVAST_TEXT_NAME_KEPT, {Folder, FileName}},
    {LUMIVAST_TEXT_NAME_RECENT, {Folder, FileName, Count}},
    {LUMIVAST_TEXT_NO_FILE_NAME, {}},
};

// The errors whose words the messages carry.
constexpr DWORD kSystemErrors[] = {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION,
                                   ERROR_LOCK_VIOLATION, ERROR_DISK_FULL,      ERROR_BAD_EXE_FORMAT};

// Each test runs once per language. The module handle is shared by the whole suite, while codePage
// is set anew for each test, so the helpers below work only after SetUp.
class LanguageTable : public testing::TestWithParam<LANGID> {
protected:
    static void SetUpTestSuite()
    {
        // Loaded as a data file, the module gives its resources without any of its code being run.
        // A failed load leaves null, which SetUp reports for each test.
        module = LoadLibraryExA(SimHost::DefaultModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    static void TearDownTestSuite() { FreeLibrary(module); }

    void SetUp() override
    {
        ASSERT_NE(module, nullptr);
        // This comes before at(), which would throw for a language that has no row in the map. A
        // failure here also keeps the test body from running.
        ASSERT_EQ(kCodePages.count(GetParam()), 1u) << "no code page for the language";
        codePage = kCodePages.at(GetParam());
    }

    // The entry in the language's code page; a failure when it has no exact form there.
    std::string Ansi(UINT number)
    {
        std::wstring wide = TableText(module, number, GetParam());
        std::string narrow = Narrow(wide, codePage);
        // A character that the code page lacks cannot come back as itself from the round trip, so
        // the two wide texts differ. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_EQ(Widen(narrow, codePage), wide) << "entry " << number << " does not hold in code page " << codePage;
        return narrow;
    }

    // The longest of the system's words for the errors the messages carry, as a message holds them.
    std::string LongestSystemWords()
    {
        std::string longest;
        for (DWORD error : kSystemErrors) {
            wchar_t text[512] = {};
            // Without arguments to insert, IGNORE_INSERTS is needed: the words for
            // ERROR_BAD_EXE_FORMAT hold a "%1". Where the system has no words in the language the
            // length is 0, and the empty text never becomes the longest.
            DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                          GetParam(), text, 512, nullptr);
            std::string words = Narrow(std::wstring(text, length), codePage);
            // Lengths are compared in bytes of the code page, as the host's limit is counted, so a
            // double-byte character weighs two.
            longest = words.size() > longest.size() ? words : longest;
        }
        return SystemTextInSentence(longest, Ansi(LUMIVAST_TEXT_SYSTEM_INSERT));
    }

    std::string LongestModeName()
    {
        std::string longest;
        // The mode names are read as consecutive entries from LUMIVAST_TEXT_MODE_NAMES on, so the
        // numbering must stay without gaps up to LUMIVAST_NAMED_MODES.
        for (UINT mode = 0; mode < LUMIVAST_NAMED_MODES; ++mode) {
            std::string name = Ansi(LUMIVAST_TEXT_MODE_NAMES + mode);
            longest = name.size() > longest.size() ? name : longest;
        }
        return longest;
    }

    // The flag beside each text tells paths (true) from words (false). The message test looks for
    // the whole text of a word, but only for the last component of a path.
    MessageValue Value(EValue kind)
    {
        const std::string image = PathOfLength(259, "\\LumivastImport\\Sunset.ppm");
        switch (kind) {
        case Image:
            return {image, true};
        case Settings:
            return {PathOfLength(60, "\\" LUMIVAST_PRODUCT "\\Plugin.ini"), true};
        case Program:
            // With the image's 259 characters this makes a program path of 255: 519 - 5 - 259.
            return {PathOfLength(519 - 5 - image.size(), "\\" LUMIVAST_EXECUTABLE_NAME), true};
        case Temp:
            // Cutting the 26 characters of "\LumivastImport\Sunset.ppm" leaves the 233 of the
            // temporary folder that this image lies in.
            return {image.substr(0, image.size() - 26), true};
        case LongTemp:
            return {PathOfLength(400, "\\"), true};
        case Folder:
            // Only the 11 characters of "\Sunset.ppm" go, so the 248 that remain end in
            // "\LumivastImport".
            return {image.substr(0, image.size() - 11), true};
        case FullFolder:
            return {PathOfLength(258, "\\LumivastImport"), true};
        case Profile:
            return {"C:\\users\\Anna-Lena Schmidt-Weber", true};
        case Relative:
            return {".\\Lumivast", true};
        case System:
            return {LongestSystemWords(), false};
        case Mode:
            return {LongestModeName(), false};
        case Depth:
            return {ReplacePlaceholders(Ansi(LUMIVAST_TEXT_DEPTH), {"32"}), false};
        case FileName:
            return {"Sunset.ppm", false};
        default:
            return {"519", false};
        }
    }

    // Static because SetUpTestSuite is, and because each test gets a fixture object of its own.
    static HMODULE module;
    UINT codePage = 0;
};

HMODULE LanguageTable::module = nullptr;

TEST_P(LanguageTable, HasEveryEnglishEntryWithItsPlaceholdersWholeInItsCodePage)
{
    std::vector<UINT> english = TableNumbers(module, 0x0409);
    // Without a lower bound, an English table that came back empty would let the loop below pass
    // without checking anything.
    ASSERT_GT(english.size(), 40u);
    EXPECT_EQ(TableNumbers(module, GetParam()), english) << "the same entries as English, and no others";
    for (UINT number : english) {
        SCOPED_TRACE("entry " + std::to_string(number));
        std::wstring text;
        ASSERT_TRUE(TableEntry(module, number, GetParam(), text));
        // Placeholders are counted in UTF-8, where no byte of a longer character can look like a
        // caret or a digit.
        std::string wanted = Sorted(Placeholders(Narrow(TableText(module, number, 0x0409), CP_UTF8)));
        std::string utf8 = Narrow(text, CP_UTF8);
        EXPECT_EQ(Sorted(Placeholders(utf8)), wanted) << utf8;
        // Entries outside this range are checked for their placeholders only. A text moved across
        // either bound gains or loses the code page check and the translation check.
        if (number < LUMIVAST_TEXT_MODE_NAMES || number >= 16992) {
            continue; // the About box and the warning show wide text
        }
        // In a double-byte code page the second byte of a character must not make a caret.
        EXPECT_EQ(Placeholders(Ansi(number)), Placeholders(utf8)) << utf8;
        // Only the messages must differ from English. Other entries, such as the mode names, may
        // be the same in both languages.
        if (GetParam() != 0x0409 && kMessages.count(number) == 1) {
            EXPECT_NE(text, TableText(module, number, 0x0409)) << "not translated: " << utf8;
        }
    }
}

TEST_P(LanguageTable, EveryMessageFitsTheHostsBufferWithItsWordsAndFileNamesWhole)
{
    for (const auto& message : kMessages) {
        std::string pattern = Ansi(message.first);
        std::string utf8 = Narrow(TableText(module, message.first, GetParam()), CP_UTF8);
        SCOPED_TRACE(utf8);
        // Each placeholder takes two characters, so a message with two values must give four, and
        // LUMIVAST_TEXT_NO_FILE_NAME must give none.
        ASSERT_EQ(Placeholders(pattern).size(), 2 * message.second.size());
        std::vector<MessageValue> values(message.second.size());
        std::string order = Placeholders(pattern);
        for (size_t i = 0; i < order.size(); i += 2) {
            // The digit picks the slot, not the position in the text, so "^2" standing first still
            // fills values[1]. A "^0" wraps to a huge index, which the next line catches.
            size_t index = static_cast<size_t>(order[i + 1] - '1');
            ASSERT_LT(index, values.size());
            values[index] = Value(message.second[index]);
        }
        std::string text = FitMessage(pattern, values, kMessageLimit);
        EXPECT_LE(text.size(), kMessageLimit);
        // The part after the last placeholder starts two characters past its caret. Without a
        // placeholder rfind gives npos, and adding 2 wraps to 1, so all but the first byte of the
        // text is compared.
        std::string end = pattern.substr(pattern.rfind('^') + 2);
        // Keeps the subtraction in the next check from wrapping when the message is shorter than
        // its ending.
        ASSERT_GE(text.size(), end.size());
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << "the words after the last value were cut";
        for (const MessageValue& value : values) {
            // For a path this is its last component with the backslash, "\Sunset.ppm" for the
            // image. The temporary folder ends in its padding, so "\xxxx" must survive there.
            std::string whole = value.isPath ? value.text.substr(value.text.rfind('\\')) : value.text;
            EXPECT_NE(text.find(whole), std::string::npos) << "lost " << whole << " in " << Widen(text, codePage).size();
        }
    }
}

std::string LanguageName(const testing::TestParamInfo<LANGID>& info)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(MAKELCID(info.param, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    std::string text = Narrow(name, CP_UTF8);
    // GoogleTest takes only letters, digits and underscores in a parameter's name, so "en-US"
    // becomes "en_US".
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

HMODULE BuiltModule()
{
    // The list of languages is needed when the tests are registered, before SetUpTestSuite has
    // filled LanguageTable::module. This handle is therefore a separate one, loaded on the first
    // call and kept until the process ends.
    static HMODULE module = LoadLibraryExA(SimHost::DefaultModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return module;
}

// The languages come from the module itself, so one added there is tested without a change here,
// and fails in SetUp until kCodePages has its code page.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTable, testing::ValuesIn(TableLanguages(BuiltModule())), LanguageName);

// A language dropped from the module would only yield fewer parameterized tests and no failure, so
// the full set is compared here.
TEST(LanguageTableLanguages, AreEnglishAndTheTwentyTranslations)
{
    std::vector<LANGID> languages = TableLanguages(BuiltModule());
    std::vector<LANGID> expected;
    for (const auto& entry : kCodePages) {
        expected.push_back(entry.first);
    }
    // The map yields its keys in ascending order, so only the module's list needs sorting.
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, expected);
}

} // namespace
