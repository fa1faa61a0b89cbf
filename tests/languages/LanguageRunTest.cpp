// A few failures through the built module under one display language and code page, which
// ctest sets for each run (LC_MESSAGES, LC_CTYPE): -30904 with the text in the language the run
// expects (LUMIVAST_EXPECT_LANGUAGE), the system's words in that language, and the warning box
// in the display language (LUMIVAST_EXPECT_BOX_LANGUAGE), read as wide text. Without a buffer the codes stay as they are.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "BoxWatcher.h"
#include "ExpectedImage.h"
#include "FaultEnv.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "StringTable.h"
#include "TestEnv.h"
#include "Variant.h"
#include "handoff/HandOffWindow.h"
#include "handoff/MessageText.h"
#include "host/Warning.h"
#include "resources/StringIds.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

constexpr LANGID kEnglish = 0x0409;

LANGID ExpectedLanguage(const char* variable)
{
    const char* text = std::getenv(variable);
    return static_cast<LANGID>(text != nullptr ? std::strtoul(text, nullptr, 16) : 0);
}

// The host's menu path as each language's Photoshop names it.
const std::map<LANGID, std::string> kModeMenu = {
    {0x0409, "Image > Mode"},         {0x0407, "Bild > Modus"},       {0x040C, "Image > Mode"},
    {0x0C0A, "Imagen > Modo"},        {0x0410, "Immagine > Metodo"},  {0x0416, "Imagem > Modo"},
    {0x0419, "Изображение > Режим"}, {0x0411, "イメージ > モード"}, {0x0412, "이미지 > 모드"},
    {0x0804, "图像 > 模式"},          {0x0404, "影像 > 模式"},        {0x0405, "Obraz > Režim"},
    {0x0415, "Obraz > Tryb"},         {0x040E, "Kép > Mód"},          {0x041F, "Görüntü > Mod"},
    {0x0422, "Зображення > Режим"},  {0x0413, "Afbeelding > Modus"}, {0x041D, "Bild > Läge"},
    {0x0406, "Billede > Tilstand"},   {0x0414, "Bilde > Modus"},      {0x040B, "Kuva > Tila"},
};

std::string SystemWords(DWORD error, LANGID language, const std::string& insert)
{
    wchar_t text[512] = {};
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, language, text, 512, nullptr);
    std::wstring words(text, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) {
        words.pop_back();
    }
    if (!words.empty() && (words.back() == L'.' || words.back() == L'\x3002')) {
        words.pop_back();
    }
    return SystemTextInSentence(Narrow(words, CP_ACP), insert);
}

class LanguageRun : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module = LoadLibraryExA(SimHost::DefaultModulePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    static void TearDownTestSuite() { FreeLibrary(module); }

    void SetUp() override
    {
        ASSERT_NE(module, nullptr);
        ASSERT_NE(language, 0) << "LUMIVAST_EXPECT_LANGUAGE is not set";
        RemoveTree(SettingsFolder());
        RemoveTree(root);
        CreateDirectoryA(root.c_str(), nullptr);
        CreateDirectoryA(temp.c_str(), nullptr);
        PointTempAt(temp);
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(InstallStandIn("install")));
        host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 5));
    }
    void TearDown() override
    {
        if (holder.process != nullptr) {
            ReleaseFile(holder);
        }
        RemoveTree(SettingsFolder());
        RemoveTree(root);
    }

    static std::string SettingsFolder() { return ProfileFolder() + "\\" LUMIVAST_PRODUCT; }
    std::string Image() const { return temp + "\\LumivastImport\\Sunset.ppm"; }

    // The entry in the expected language as the host's buffer holds it, filled in.
    std::string Expected(UINT number, const std::vector<std::string>& values)
    {
        std::wstring text = TableText(module, number, language);
        EXPECT_FALSE(text.empty()) << "entry " << number;
        return ReplacePlaceholders(Narrow(text, CP_ACP), values);
    }
    std::string Table(UINT number) { return Narrow(TableText(module, number, language), CP_ACP); }

    // The failure with and without the host's text buffer: the code alone, then -30904 and the text.
    std::string Fail(int16_t code)
    {
        EXPECT_EQ(host.Export(), code);
        host.GiveErrorBuffer();
        DateLastWrite(Image(), -(kHandOffWindowSeconds + 60)); // what the first left goes, if it can
        EXPECT_EQ(host.Export(), kResultReportString);
        EXPECT_TRUE(host.ErrorBufferUntouchedFrom(1 + host.ErrorText().size()));
        return host.ErrorText();
    }

    static HMODULE module;
    LANGID language = ExpectedLanguage("LUMIVAST_EXPECT_LANGUAGE");
    SimHost host;
    std::string root = "C:\\lang";
    std::string temp = root + "\\temp";
    HeldFile holder;
};

HMODULE LanguageRun::module = nullptr;

TEST_F(LanguageRun, MissingSettingsFile)
{
    RemoveTree(SettingsFolder());
    std::string settings = SettingsFolder() + "\\Plugin.ini";
    EXPECT_EQ(Fail(kResultLaunch), Expected(LUMIVAST_TEXT_SETTINGS_MISSING, {settings, Image()}));
}

TEST_F(LanguageRun, MissingProgramWithTheSystemsWordsInTheLanguage)
{
    std::string folder = root + "\\app";
    CreateDirectoryA(folder.c_str(), nullptr);
    RemoveTree(SettingsFolder());
    WriteSettings(LUMIVAST_PRODUCT, SettingsFor(folder));
    std::string words = SystemWords(ERROR_FILE_NOT_FOUND, language, Table(LUMIVAST_TEXT_SYSTEM_INSERT));
    ASSERT_FALSE(words.empty());
    if (language != kEnglish && PRIMARYLANGID(language) == LANG_GERMAN) {
        EXPECT_NE(words, SystemWords(ERROR_FILE_NOT_FOUND, kEnglish, "")) << "the system has German words";
    }
    std::string program = folder + "\\" LUMIVAST_EXECUTABLE_NAME;
    EXPECT_EQ(Fail(kResultLaunch), Expected(LUMIVAST_TEXT_NOT_STARTED, {program, words, Image()}));
}

TEST_F(LanguageRun, RefusedModeNamesTheModeAndTheMenuOfTheLanguage)
{
    host.SetImage(SimImage::Make(4, 8, 4, 3, 2));
    std::string depth = ReplacePlaceholders(Table(LUMIVAST_TEXT_DEPTH), {"8"});
    std::string text = Fail(kResultBadMode);
    EXPECT_EQ(text, Expected(LUMIVAST_TEXT_BAD_MODE, {Table(LUMIVAST_TEXT_MODE_NAMES + 4), depth}));
    EXPECT_NE(text.find(Narrow(Widen(kModeMenu.at(language), CP_UTF8), CP_ACP)), std::string::npos) << text;
}

TEST_F(LanguageRun, HeldOutputFile)
{
    CreateDirectoryA((temp + "\\LumivastImport").c_str(), nullptr);
    TakeNumberedNames(temp + "\\LumivastImport", "Sunset", ".ppm");
    holder = HoldFile(Image(), "LanguageRunTest hold");
    ASSERT_NE(holder.process, nullptr);
    std::string words = SystemWords(ERROR_SHARING_VIOLATION, language, Table(LUMIVAST_TEXT_SYSTEM_INSERT));
    EXPECT_EQ(Fail(kResultOpen), Expected(LUMIVAST_TEXT_OPEN_HELD, {Image(), words}));
}

// A TEMP of fewer than 260 characters that takes 260 bytes and more in a double-byte code page
// (一 is two bytes in each of them): named as the code page writes it, its middle cut out.
TEST_F(LanguageRun, TemporaryFolderTooLongInTheCodePage)
{
    const wchar_t one = L'\x4E00';
    BOOL lossy = FALSE;
    char bytes[4] = {};
    if (WideCharToMultiByte(CP_ACP, 0, &one, 1, bytes, sizeof(bytes), nullptr, &lossy) != 2 || lossy) {
        GTEST_SKIP() << "code page " << GetACP() << " has no such character";
    }
    std::wstring wide = Widen(temp, CP_ACP) + L"\\" + std::wstring(130, one);
    ASSERT_LT(wide.size() + 1, 260u);
    SetEnvironmentVariableW(L"TMP", wide.c_str());
    SetEnvironmentVariableW(L"TEMP", wide.c_str());
    std::string text = Fail(kResultParam);
    std::string pattern = Table(LUMIVAST_TEXT_TEMP_ANSI_TOO_LONG);
    size_t place = pattern.find("^1");
    ASSERT_NE(place, std::string::npos);
    std::string before = pattern.substr(0, place);
    std::string after = pattern.substr(place + 2);
    ASSERT_GT(text.size(), before.size() + after.size()) << text;
    EXPECT_EQ(text.substr(0, before.size()), before);
    EXPECT_EQ(text.substr(text.size() - after.size()), after);
    std::string folder = text.substr(before.size(), text.size() - before.size() - after.size());
    EXPECT_EQ(folder.substr(0, 3), "C:\\") << folder;
    EXPECT_NE(folder.find("..."), std::string::npos) << folder;
    EXPECT_EQ(Widen(folder, CP_ACP).find(L'?'), std::wstring::npos) << "a character cut in two";
}

// Reads the text of this process's message box as wide text and closes it.
DWORD WINAPI ReadWarning(LPVOID out)
{
    for (int i = 0; i < 600; ++i) {
        HWND box = FindWindowW(L"#32770", nullptr);
        if (box != nullptr && IsWindowVisible(box)) {
            wchar_t text[512] = {};
            GetDlgItemTextW(box, BoxWatcher::kTextControl, text, 512);
            *static_cast<std::wstring*>(out) = text;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(50);
    }
    return 1;
}

// The warning box as wide text: the language's letters and the registered sign whatever the
// code page.
TEST_F(LanguageRun, WarningBoxInTheLanguage)
{
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    std::wstring expected = Widen(ReplacePlaceholders(Narrow(TableText(module, 16992, ExpectedLanguage("LUMIVAST_EXPECT_BOX_LANGUAGE")), CP_UTF8), {"3.0"}), CP_UTF8);
    std::wstring seen;
    HANDLE reader = CreateThread(nullptr, 0, ReadWarning, &seen, 0, nullptr);
    EXPECT_FALSE(RequireAdvanceState(nullptr));
    WaitForSingleObject(reader, 60000);
    CloseHandle(reader);
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    EXPECT_EQ(seen, expected);
    EXPECT_NE(seen.find(L'\u00AE'), std::wstring::npos);
}

} // namespace
