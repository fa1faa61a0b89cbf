/*
 * Reads a text header from a cursor that moves forward over the file's bytes. TakeNumber builds on
 * TakeToken, which first skips blanks and comments; TakeHeaderEnd then steps over the one blank
 * before the binary data, and BytesLeft tells how much follows. A token leaves the cursor on the
 * character that ended it, which is what TakeHeaderEnd relies on.
 */
#include "tools/hostkit/HeaderScan.h"

#include <cstdlib>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void SkipBlanksAndComments(HeaderCursor& cursor)
{
    const std::string& bytes = cursor.bytes;
    while (cursor.position < bytes.size()) {
        char c = bytes[cursor.position];
        if (c == '#') {
            // A comment runs through its newline, or to the end of the bytes when there is none.
            size_t end = bytes.find('\n', cursor.position);
            cursor.position = end == std::string::npos ? bytes.size() : end + 1;
        } else if (IsBlank(c)) {
            cursor.position++;
        } else {
            return;
        }
    }
}

} // namespace

bool TakeToken(HeaderCursor& cursor, std::string& token)
{
    SkipBlanksAndComments(cursor);
    size_t start = cursor.position;
    // A '#' also ends a token, so "12#note" gives "12".
    while (cursor.position < cursor.bytes.size() && !IsBlank(cursor.bytes[cursor.position]) &&
           cursor.bytes[cursor.position] != '#') {
        cursor.position++;
    }
    token = cursor.bytes.substr(start, cursor.position - start);
    return !token.empty();
}

bool TakeNumber(HeaderCursor& cursor, const char* field, uint32_t limit, uint32_t& value, std::string& fault)
{
    std::string token;
    if (!TakeToken(cursor, token)) {
        fault = std::string("the header ends before the ") + field;
        return false;
    }
    // Ten digits are enough for the largest 32-bit limit, 4294967295, and cannot overflow
    // strtoull. Signs fail the digit test, and longer tokens are refused even when they only have
    // leading zeros.
    bool digits = token.size() <= 10 && token.find_first_not_of("0123456789") == std::string::npos;
    // A token that is not all digits becomes 0, which the lower bound below refuses.
    unsigned long long number = digits ? std::strtoull(token.c_str(), nullptr, 10) : 0;
    if (number < 1 || number > limit) {
        fault = std::string("the ") + field + " \"" + token + "\" is not a whole number from 1 to " +
                std::to_string(limit);
        return false;
    }
    value = static_cast<uint32_t>(number);
    return true;
}

bool TakeHeaderEnd(HeaderCursor& cursor)
{
    if (cursor.position >= cursor.bytes.size() || !IsBlank(cursor.bytes[cursor.position])) {
        return false;
    }
    // Exactly one blank is taken, because the next byte may be a sample that happens to equal a
    // blank or '#'.
    cursor.position++;
    return true;
}

size_t BytesLeft(const HeaderCursor& cursor)
{
    // The position must not be past the end, or the unsigned subtraction wraps to a huge count.
    return cursor.bytes.size() - cursor.position;
}
