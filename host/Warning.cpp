#include "host/Warning.h"

#include <string>

#include "handoff/MessageText.h"
#include "handoff/SafeBuffer.h"
#include "host/ModuleStrings.h"

namespace {

// The template's buffer, terminating zero included, and the longest text shown.
constexpr int kTemplateBufferSize = 255;
constexpr size_t kMaxWarningLength = 254;
constexpr int kAdvanceStateHostVersion = 3; // written with one decimal: 3.0

// ^1 and ^2 become the argument texts (an absent one counts as empty), ^0 becomes nothing;
// every other caret stays as it is.
std::string ReplaceArguments(const std::string& text, const char* first, const char* second)
{
    return ReplacePlaceholders(text, {first != nullptr ? first : "", second != nullptr ? second : ""});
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
    std::string text = ReplaceArguments(LoadModuleString(stringNumber, kTemplateBufferSize), first, second);
    if (text.size() > kMaxWarningLength) {
        text.resize(kMaxWarningLength);
    }
    // No caption of our own: the system shows its default one.
    return MessageBoxA(owner, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}
