#include "host/Warning.h"

#include <string>

#include "handoff/AnsiText.h"
#include "handoff/MessageText.h"
#include "handoff/SafeBuffer.h"
#include "host/ModuleLanguage.h"
#include "host/ModuleStrings.h"

namespace {

// The longest template and the longest text shown, in characters.
constexpr size_t kMaxWarningLength = 254;
constexpr int kAdvanceStateHostVersion = 3; // written with one decimal: 3.0

std::string Utf8Argument(const char* argument)
{
    return argument != nullptr ? NarrowText(WideText(argument, CP_ACP), CP_UTF8) : std::string();
}

// ^1 and ^2 become the argument texts (an absent one counts as empty), ^0 becomes nothing;
// every other caret stays as it is. In UTF-8 no byte of a character can pass for a caret.
std::wstring ReplaceArguments(const std::wstring& text, const char* first, const char* second)
{
    // Walked as UTF-8, not by the lead bytes of the ANSI code page, which would take the last
    // byte of a character for the first of a pair and swallow a caret after it.
    std::string replaced = ReplacePlaceholders(NarrowText(text, CP_UTF8), {Utf8Argument(first), Utf8Argument(second)},
                                               CodePage{});
    return WideText(replaced, CP_UTF8);
}

} // namespace

bool RequireAdvanceState(AdvanceStateProc advanceState)
{
    if (advanceState != nullptr) {
        return true;
    }
    char version[16];
    FillBytes(version, sizeof(version), 0);
    // Whole numbers only, so that no locale's decimal separator can reach the text.
    SafeFormat(version, sizeof(version), "%d.0", kAdvanceStateHostVersion);
    ShowWarning(nullptr, kHostVersionWarning, version, nullptr);
    return false;
}

int ShowWarning(HWND owner, UINT stringNumber, const char* first, const char* second)
{
    std::wstring pattern = LoadModuleText(stringNumber, ModuleLanguage());
    if (pattern.size() > kMaxWarningLength) {
        pattern.resize(kMaxWarningLength);
    }
    std::wstring text = ReplaceArguments(pattern, first, second);
    if (text.size() > kMaxWarningLength) {
        text.resize(kMaxWarningLength);
    }
    // No caption of our own: the system shows its default one. Wide, so that every language's
    // letters and the registered sign appear whatever the code page.
    return MessageBoxW(owner, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}
