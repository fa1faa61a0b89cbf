/*
 * Words a failure in the user's language and passes it to the host through the record's text
 * buffer. A message arrives as a text number with tagged values; the values are resolved first,
 * then the pattern, and the two are fitted into the host's limit. If a part cannot be held in the
 * ANSI code page, the whole message is composed again in English, so that one sentence never mixes
 * two attempts. Only the first failure of a call gets a text, and the result then changes to the
 * one that tells the host to show it.
 */
#include "entry/FailureReport.h"

#include <windows.h>

#include <cstring>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/ResultLatch.h"
#include "handoff/AnsiText.h"
#include "host/ModuleLanguage.h"
#include "host/ModuleStrings.h"
#include "resources/StringIds.h"

namespace {

// In characters. A system text that does not fit makes FormatMessageW return 0, which counts as
// having no words.
constexpr DWORD kSystemTextSize = 512;

// The host's buffer: a length byte, then the characters, no terminator.
void WriteHostText(void* buffer, const std::string& text)
{
    // "disk" becomes the bytes 4, d, i, s, k. The limit must fit in the one length byte, and the
    // buffer must hold one byte more than the limit.
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t length = text.size() < kMessageLimit ? text.size() : kMessageLimit;
    bytes[0] = static_cast<unsigned char>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

// The table text in the language's ANSI form; a lossy form counts only in English.
bool TableText(uint32_t number, LANGID language, bool inEnglish, std::string& text)
{
    // The conversion stands first so that text is filled in English too, where its verdict is
    // ignored.
    return ToAnsi(LoadModuleText(number, language), text) || inEnglish;
}

std::wstring SystemText(uint32_t error, LANGID language)
{
    wchar_t text[kSystemTextSize] = {};
    // No arguments are passed, so inserts such as %1 in a system text must be left as they are.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, language,
                                  text, kSystemTextSize, nullptr);
    return std::wstring(text, length);
}

bool IsSentenceEnd(wchar_t character)
{
    // The full stop, the ideographic full stop and the fullwidth full stop.
    return character == L'.' || character == L'\x3002' || character == L'\xFF0E';
}

// The system's words become a part of our sentence, which brings its own end in its language.
std::wstring WithoutSentenceEnd(std::wstring text)
{
    // System texts usually end in a line break, which hides the full stop: "Access is denied.\r\n"
    // first loses the break and then the stop.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
        text.pop_back();
    }
    if (!text.empty() && IsSentenceEnd(text.back())) {
        text.pop_back();
    }
    return text;
}

// The system's words in the language, else in the system's own; in English only the English
// words. Where the system has none, the error's number.
bool SystemErrorText(uint32_t error, LANGID language, bool inEnglish, std::string& text)
{
    std::wstring words = SystemText(error, language);
    if (words.empty() && !inEnglish) {
        words = SystemText(error, 0);
    }
    std::string insert;
    if (!words.empty()) {
        if (!ToAnsi(WithoutSentenceEnd(words), text) && !inEnglish) {
            return false;
        }
        if (!TableText(LUMIVAST_TEXT_SYSTEM_INSERT, language, inEnglish, insert)) {
            return false;
        }
        // Both parts are ready at this point; text holds the bare words and is replaced by their
        // form within a sentence.
        text = SystemTextInSentence(text, insert);
        return true;
    }
    if (!TableText(LUMIVAST_TEXT_SYSTEM_ERROR, language, inEnglish, text)) {
        return false;
    }
    text = ReplacePlaceholders(text, {std::to_string(error)});
    return true;
}

bool ValueText(const FailureValue& value, LANGID language, bool inEnglish, MessageValue& filled)
{
    // Paths and numbers are finished with this copy. The flag marks paths for FitMessage.
    filled = {value.text, value.kind == FailureValuePath};
    switch (value.kind) {
    case FailureValueTable:
        if (!TableText(value.number, language, inEnglish, filled.text)) {
            return false;
        }
        // The table text has overwritten filled.text, so the fill is taken from the value itself:
        // for a depth of 16, "16".
        filled.text = ReplacePlaceholders(filled.text, {value.text});
        return true;
    case FailureValueSystemError:
        return SystemErrorText(value.number, language, inEnglish, filled.text);
    default:
        return true;
    }
}

} // namespace

FailureValue PathValue(const PathString& path)
{
    return {FailureValuePath, path, 0};
}

FailureValue NumberValue(int32_t number)
{
    return {FailureValueNumber, std::to_string(number), 0};
}

FailureValue TableValue(uint32_t text, const std::string& fill)
{
    return {FailureValueTable, fill, text};
}

FailureValue SystemErrorValue(uint32_t error)
{
    return {FailureValueSystemError, std::string(), error};
}

uint32_t LastSystemError()
{
    // To be read right after the failing call, as later system calls can replace it.
    return GetLastError();
}

void ClearSystemError()
{
    // Cleared before a call, a code still at success afterwards means that the system named no
    // error, which WriteFailureMessage takes for a full disk.
    SetLastError(ERROR_SUCCESS);
}

// On false, text is unchanged. In English no step can refuse, so the result is then true, and the
// language argument is ignored.
bool ComposeMessage(const FailureMessage& message, uint16_t language, bool inEnglish, std::string& text)
{
    LANGID chosen = inEnglish ? kEnglish : language;
    std::vector<MessageValue> values(message.values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!ValueText(message.values[i], chosen, inEnglish, values[i])) {
            return false;
        }
    }
    std::string pattern;
    if (!TableText(message.text, chosen, inEnglish, pattern)) {
        return false;
    }
    text = FitMessage(pattern, values, kMessageLimit);
    return true;
}

bool ReportFailure(ExportContext* context, int16_t code, const FailureMessage& message)
{
    ThrowIfNull(context);
    // Must be read before ResultLatch is given the code, since afterwards an earlier failure could
    // not be told from this one.
    bool first = *context->result == kResultOk;
    if (ResultLatch(context, code)) {
        return true;
    }
    void* buffer = context->exportRecord != nullptr ? context->exportRecord->errorString : nullptr;
    // Here the failure keeps its code without words: an earlier one has already been reported, the
    // host gave no buffer, or the message has no text.
    if (!first || buffer == nullptr || message.text == 0) {
        return false;
    }
    // A sentence that the code page cannot hold whole goes to the host in English, never with
    // stand-ins for the characters it lacks.
    std::string text;
    if (!ComposeMessage(message, ModuleLanguage(), false, text)) {
        ComposeMessage(message, kEnglish, true, text);
    }
    if (!text.empty()) {
        WriteHostText(buffer, text);
        *context->result = kResultReportString;
    }
    return false;
}
