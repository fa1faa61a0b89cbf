#include "export/NetpbmHeader.h"

#include <cstring>
#include <string>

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

// How far the bytes follow the header of the form. The lines are walked as the writer prints
// them: a fixed token, or a number that must print back to the same line.
enum class HeaderMatch { None, Cut, Whole };

struct HeaderWalk {
    const char* bytes;
    size_t count;
    size_t at = 0;

    // The next line is the token, or the bytes end within it.
    HeaderMatch Token(const char* token)
    {
        std::string line = std::string(token) + "\n";
        size_t left = count - at;
        size_t compared = left < line.size() ? left : line.size();
        if (std::memcmp(bytes + at, line.data(), compared) != 0) {
            return HeaderMatch::None;
        }
        at += compared;
        return compared == line.size() ? HeaderMatch::Whole : HeaderMatch::Cut;
    }

    // The next line is a positive number as the writer prints it, or the bytes end within one.
    HeaderMatch Number(uint64_t& number)
    {
        size_t end = at;
        while (end < count && end - at <= kMaxHeaderTokenLength && bytes[end] >= '0' && bytes[end] <= '9') {
            ++end;
        }
        std::string digits(bytes + at, end - at);
        if (digits.size() > 10 || (!digits.empty() && digits[0] == '0')) {
            return HeaderMatch::None;
        }
        if (end == count) {
            at = end;
            return HeaderMatch::Cut;
        }
        number = digits.empty() ? 0 : std::stoull(digits);
        HeaderLine line;
        if (number == 0 || number > INT32_MAX ||
            !FormatHeaderNumber(line, kHeaderNumberFormat, static_cast<int32_t>(number))) {
            return HeaderMatch::None;
        }
        at = end;
        return Token("");
    }
};

// The header of the form at the start of the bytes: its length and that of its pixels.
HeaderMatch MatchForm(const HeaderForm& form, const char* bytes, size_t count, uint64_t& promised)
{
    HeaderWalk walk{bytes, count};
    uint64_t width = 0;
    uint64_t height = 0;
    HeaderMatch match = walk.Token(form.magic);
    if (match == HeaderMatch::Whole) {
        match = walk.Number(width);
    }
    if (match == HeaderMatch::Whole) {
        match = walk.Number(height);
    }
    if (match == HeaderMatch::Whole) {
        match = walk.Token(form.last);
    }
    promised = walk.at;
    if (match == HeaderMatch::Whole) {
        uint64_t pixels = width * height; // each below 2^31
        promised = pixels > (UINT64_MAX - walk.at) / form.bytesPerPixel ? UINT64_MAX
                                                                         : walk.at + pixels * form.bytesPerPixel;
    }
    return match;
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

bool IsExportContent(const char* bytes, size_t count, uint64_t fileLength)
{
    ThrowIfNull(bytes);
    if (count > kMaxHeaderLength) {
        count = kMaxHeaderLength;
    }
    if (fileLength < count) {
        return false;
    }
    for (const HeaderForm& form : {kPPMForm, kPFMForm}) {
        uint64_t promised = 0;
        HeaderMatch match = MatchForm(form, bytes, count, promised);
        // No more than the header promises, or the whole file is the start of a header.
        if ((match == HeaderMatch::Whole && fileLength <= promised) || (match == HeaderMatch::Cut && fileLength == count)) {
            return true;
        }
    }
    return false;
}
