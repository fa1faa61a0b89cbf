#include "host/Warning.h"

#include <string>

#include "handoff/SafeBuffer.h"
#include "host/ModuleInstance.h"

namespace {

// The template's buffer, terminating zero included, and the longest text shown.
constexpr int kTemplateBufferSize = 255;
constexpr size_t kMaxWarningLength = 254;
constexpr int kAdvanceStateHostVersion = 3; // written with one decimal: 3.0

std::string LoadTemplate(UINT stringNumber)
{
    char buffer[kTemplateBufferSize];
    FillBytes(buffer, sizeof(buffer), 0);
    if (stringNumber > 0) {
        LoadStringA(GetModuleInstance(), stringNumber, buffer, kTemplateBufferSize);
    }
    buffer[kTemplateBufferSize - 1] = '\0';
    return buffer;
}

// ^1 and ^2 become the argument texts (an absent one counts as empty), ^0 becomes nothing;
// every other caret stays as it is.
std::string ReplacePlaceholders(const std::string& text, const char* first, const char* second)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '^' && (next == '0' || next == '1' || next == '2')) {
            const char* argument = next == '1' ? first : next == '2' ? second : nullptr;
            if (argument != nullptr) {
                result += argument;
            }
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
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
    std::string text = ReplacePlaceholders(LoadTemplate(stringNumber), first, second);
    if (text.size() > kMaxWarningLength) {
        text.resize(kMaxWarningLength);
    }
    // No caption of our own: the system shows its default one.
    return MessageBoxA(owner, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}
