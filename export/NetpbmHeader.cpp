#include "export/NetpbmHeader.h"

#include "entry/Error.h"
#include "handoff/SafeBuffer.h"

namespace {

template <typename T> bool FormatHeaderLine(HeaderLine& line, const char* format, T value)
{
    ThrowIfNull(format);
    FillBytes(line, sizeof(line), 0);
    SafeFormat(line, sizeof(line), format, value);
    uint32_t length = SafeLength(line);
    if (length > kMaxHeaderTokenLength) {
        return false;
    }
    line[length] = '\n';
    line[length + 1] = '\0';
    return true;
}

} // namespace

bool FormatHeaderText(HeaderLine& line, const char* format, const char* text)
{
    // A missing text prints as an empty one rather than reaching the formatter as null.
    return FormatHeaderLine(line, format, text != nullptr ? text : "");
}

bool FormatHeaderNumber(HeaderLine& line, const char* format, int32_t number)
{
    return FormatHeaderLine(line, format, static_cast<int>(number));
}
