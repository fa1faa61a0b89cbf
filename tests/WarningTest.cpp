// The host capability warning on its own: the placeholders, the text limits and the box, with
// string tables of the test's own making and with the built module's entry 16992.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "BoxWatcher.h"
#include "SimHost.h"
#include "TestEnv.h"
#include "host/ModuleInstance.h"
#include "host/Warning.h"

// The module's own DllMain, linked into this program with the module's code: calling it is how
// the test points GetModuleInstance at a module whose string table it chose.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

// Numbers 200 to 207 all fall into block 13 (200 / 16 + 1), at indexes 8 to 15, so one resource
// holds all eight texts.
constexpr UINT kPlaceholders = 200;
constexpr UINT kZero = 201;
constexpr UINT kAbsent = 202;
constexpr UINT kOtherCarets = 203;
constexpr UINT kRepeated = 204;
constexpr UINT kLongAfterReplacing = 205;
constexpr UINT kLongTemplate = 206;
constexpr UINT kPlain = 207;
constexpr UINT kMissing = 210;       // in a block that exists, but empty
constexpr UINT kMissingBlock = 4000; // no block at all

// A string table block: 16 entries, each a 16-bit length and that many UTF-16 characters.
std::vector<WORD> StringBlock(const std::map<UINT, std::wstring>& strings, UINT block)
{
    std::vector<WORD> data;
    for (UINT index = 0; index < 16; ++index) {
        // Block b starts at entry (b - 1) * 16, the reverse of the division in StringModule: block
        // 13 covers 192 to 207. An entry not in the map still gets a zero length, because later
        // entries are found by walking over the lengths before them.
        auto found = strings.find((block - 1) * 16 + index);
        std::wstring text = found == strings.end() ? std::wstring() : found->second;
        // The length counts UTF-16 units and no terminator follows the text.
        data.push_back(static_cast<WORD>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
    }
    return data;
}

// A copy of this program with the given string table entries; loaded as data.
class StringModule {
public:
    explicit StringModule(const std::map<UINT, std::wstring>& strings)
    {
        char self[MAX_PATH] = {};
        // The running program is a valid image to add resources to, but its own file is in use, so
        // a copy is edited.
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        path = FreshFolder("strings") + "\\strings.dll";
        EXPECT_TRUE(CopyFileA(self, path.c_str(), FALSE));
        HANDLE update = BeginUpdateResourceA(path.c_str(), FALSE);
        EXPECT_NE(update, nullptr);
        // The map serves as a set: an update replaces a whole block, so entries that share one
        // have to be written together, once.
        std::map<UINT, bool> blocks;
        for (const auto& entry : strings) {
            blocks[entry.first / 16 + 1] = true;
        }
        for (const auto& block : blocks) {
            std::vector<WORD> data = StringBlock(strings, block.first);
            // Type 6 is RT_STRING, and the resource's id is the block number, not an entry number.
            EXPECT_TRUE(UpdateResourceA(update, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(block.first),
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), data.data(),
                                        static_cast<DWORD>(data.size() * sizeof(WORD))));
        }
        // FALSE means write the changes rather than discard them. The file has to be finished
        // before it is loaded below.
        EXPECT_TRUE(EndUpdateResourceA(update, FALSE));
        module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module, nullptr);
    }
    ~StringModule() { FreeLibrary(module); }
    // A copy would free the same module handle a second time.
    StringModule(const StringModule&) = delete;
    StringModule& operator=(const StringModule&) = delete;

    std::string path;
    HMODULE module = nullptr;
};

class Warning : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        strings = new StringModule({
            {kPlaceholders, L"first ^1, second ^2."},
            {kZero, L"^0a^0b^0"},
            {kAbsent, L"[^1][^2]"},
            {kOtherCarets, L"^3 ^^1 ^ ^a ^10 end^"},
            {kRepeated, L"^1^1^2^1"},
            {kLongAfterReplacing, L"0123456789^1"},
            {kLongTemplate, std::wstring(300, L'y')},
            {kPlain, L"Registered \u00AE sign"},
        });
        // The attach call makes this handle the module instance that ShowWarning's strings come
        // from. It stays in force for the whole suite, so a test that attaches another module must
        // put this one back.
        DllMain(strings->module, DLL_PROCESS_ATTACH, nullptr);
    }
    static void TearDownTestSuite()
    {
        // The detach comes first, while the handle given at attach is still loaded.
        DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
        delete strings;
        strings = nullptr;
    }

    // The text of the one box that ShowWarning showed.
    static std::string Shown(UINT number, const char* first, const char* second)
    {
        // The watcher has to be running before the call, since ShowWarning returns only once the
        // box has been answered.
        BoxWatcher watcher;
        int answer = ShowWarning(nullptr, number, first, second);
        watcher.Stop();
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(watcher.seen.size(), 1u);
        // A failed EXPECT does not end the function, so an empty list must not be indexed.
        return watcher.seen.empty() ? std::string("<no box>") : watcher.seen[0].text;
    }

    static StringModule* strings;
};

StringModule* Warning::strings = nullptr;

TEST_F(Warning, PlaceholdersTakeTheArguments)
{
    EXPECT_EQ(GetModuleInstance(), strings->module);
    EXPECT_EQ(Shown(kPlaceholders, "one", "two"), "first one, second two.");
    EXPECT_EQ(Shown(kRepeated, "a", "b"), "aaba");
}

TEST_F(Warning, CaretZeroBecomesNothing)
{
    EXPECT_EQ(Shown(kZero, "x", "y"), "ab");
}

TEST_F(Warning, AbsentArgumentsAreEmpty)
{
    EXPECT_EQ(Shown(kAbsent, nullptr, nullptr), "[][]");
    EXPECT_EQ(Shown(kAbsent, "only", nullptr), "[only][]");
    EXPECT_EQ(Shown(kAbsent, nullptr, "second"), "[][second]");
}

TEST_F(Warning, OtherCaretsStay)
{
    // In ^^1 the first caret stays and ^1 is replaced, giving ^F. A placeholder has one digit, so
    // ^10 is ^1 followed by a plain 0.
    EXPECT_EQ(Shown(kOtherCarets, "F", "S"), "^3 ^F ^ ^a F0 end^");
}

TEST_F(Warning, ArgumentsAreNotScannedAgain)
{
    // Replacing ^1 and then ^2 in two passes would give "first ^1, second ^1." instead.
    EXPECT_EQ(Shown(kPlaceholders, "^2", "^1"), "first ^2, second ^1.");
}

TEST_F(Warning, TextIsCutAfter254Characters)
{
    // Ten characters and 300 more make 310; the cut leaves 10 + 244. The temporary string lives
    // until Shown has returned.
    std::string shown = Shown(kLongAfterReplacing, std::string(300, 'x').c_str(), nullptr);
    EXPECT_EQ(shown, "0123456789" + std::string(244, 'x'));
    EXPECT_EQ(shown.size(), 254u);
}

TEST_F(Warning, TemplateIsLoadedInto255Bytes)
{
    // The 255 bytes include the terminator, so 254 of the 300 characters remain.
    EXPECT_EQ(Shown(kLongTemplate, nullptr, nullptr), std::string(254, 'y'));
}

TEST_F(Warning, TemplateIsAnsiText)
{
    const wchar_t* wide = L"Registered \u00AE sign";
    char expected[64] = {};
    // The expected bytes come from the system's own code page, so the test does not depend on
    // which one is set.
    WideCharToMultiByte(CP_ACP, 0, wide, -1, expected, sizeof(expected), nullptr, nullptr);
    EXPECT_EQ(Shown(kPlain, nullptr, nullptr), expected);
}

TEST_F(Warning, MissingEntryOrNumberZeroGivesAnEmptyText)
{
    // Shown also checks for exactly one box, so a text that is not found still brings up a box.
    EXPECT_EQ(Shown(kMissing, "a", "b"), "");
    EXPECT_EQ(Shown(kMissingBlock, "a", "b"), "");
    EXPECT_EQ(Shown(0, "a", "b"), "");
}

TEST_F(Warning, PresentAdvanceStateShowsNothing)
{
    BoxWatcher watcher;
    EXPECT_TRUE(RequireAdvanceState([]() -> int16_t { return 0; }));
    watcher.Stop();
    EXPECT_TRUE(watcher.seen.empty());
}

TEST_F(Warning, MissingAdvanceStateShowsEntry16992OfTheModuleWith30)
{
    HMODULE module = LoadLibraryExA(SimHost::DefaultModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    BoxWatcher watcher;
    // The result is kept and checked only after the suite's module is back in place, so a failed
    // assertion cannot leave later tests with a freed handle.
    bool present = RequireAdvanceState(nullptr);
    watcher.Stop();
    DllMain(strings->module, DLL_PROCESS_ATTACH, nullptr);
    FreeLibrary(module);
    EXPECT_FALSE(present);
    ASSERT_EQ(watcher.seen.size(), 1u);
    const wchar_t* wide = L"This plug-in requires Adobe Photoshop\u00AE 3.0 or later functionality.";
    char expected[256] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, expected, sizeof(expected), nullptr, nullptr);
    EXPECT_EQ(watcher.seen[0].text, expected);
    EXPECT_TRUE(watcher.seen[0].hasIcon);
    // System icons are shared, so loading the same one again gives an equal handle.
    EXPECT_EQ(watcher.seen[0].icon, LoadIconA(nullptr, IDI_EXCLAMATION));
    EXPECT_EQ(watcher.seen[0].buttons, std::vector<int>{IDOK});
}

} // namespace
