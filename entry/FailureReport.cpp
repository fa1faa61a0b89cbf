#include "entry/FailureReport.h"

#include <windows.h>

#include <cstring>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/ResultLatch.h"
#include "host/ModuleStrings.h"
#include "resources/StringIds.h"

namespace {

constexpr DWORD kSystemTextSize = 512;

// The host's buffer: a length byte, then the characters, no terminator.
void WriteHostText(void* buffer, const std::string& text)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t length = text.size() < kMessageLimit ? text.size() : kMessageLimit;
    bytes[0] = static_cast<unsigned char>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

} // namespace

MessageValue PathValue(const PathString& path)
{
    return {path, true};
}

MessageValue NumberValue(int32_t number)
{
    return {std::to_string(number), false};
}

MessageValue TableValue(uint32_t text)
{
    return {LoadModuleString(text), false};
}

MessageValue SystemErrorValue(uint32_t error)
{
    char text[kSystemTextSize] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  kSystemTextSize, nullptr);
    if (length == 0) {
        return {ReplacePlaceholders(LoadModuleString(LUMIVAST_TEXT_SYSTEM_ERROR), {std::to_string(error)}), false};
    }
    return {SystemTextInSentence(std::string(text, length), LoadModuleString(LUMIVAST_TEXT_SYSTEM_INSERT)), false};
}

uint32_t LastSystemError()
{
    return GetLastError();
}

void ClearSystemError()
{
    SetLastError(ERROR_SUCCESS);
}

bool ReportFailure(ExportContext* context, int16_t code, const FailureMessage& message)
{
    ThrowIfNull(context);
    bool first = *context->result == kResultOk;
    if (ResultLatch(context, code)) {
        return true;
    }
    void* buffer = context->exportRecord != nullptr ? context->exportRecord->errorString : nullptr;
    if (!first || buffer == nullptr || message.text == 0) {
        return false;
    }
    std::string text = FitMessage(LoadModuleString(message.text), message.values, kMessageLimit);
    if (!text.empty()) {
        WriteHostText(buffer, text);
        *context->result = kResultReportString;
    }
    return false;
}
