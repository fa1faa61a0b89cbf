/*
 * Wraps the C string and memory calls with checks that throw on null pointers, and on a size of
 * zero where text is written. Text that is too long is cut, not reported, and the buffer ends in a
 * zero either way.
 */
#include "handoff/SafeBuffer.h"

#include <cstdio>
#include <cstring>

#include "entry/Error.h"

void FillBytes(void* buffer, uint32_t size, unsigned char value)
{
    ThrowIfNull(buffer);
    std::memset(buffer, value, size);
}

void SafeCopy(char* buffer, uint32_t size, const char* text)
{
    ThrowIfNull(buffer);
    ThrowIfNull(text);
    // With a size of 0, size - 1 would wrap to the largest value and the copy would run past the
    // buffer.
    ThrowIf(size == 0);
    // The text is read no further than the size - 1 characters that fit; a longer one is cut.
    size_t length = strnlen(text, size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    buffer[size - 1] = '\0';
}

void SafeFormatV(char* buffer, uint32_t size, const char* format, va_list arguments)
{
    ThrowIfNull(buffer);
    ThrowIfNull(format);
    // The last line writes to buffer[size - 1], which needs at least one byte.
    ThrowIf(size == 0);
    // An overlong text is cut at the buffer's end.
    std::vsnprintf(buffer, size, format, arguments);
    buffer[size - 1] = '\0';
}

void SafeFormat(char* buffer, uint32_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    SafeFormatV(buffer, size, format, arguments);
    va_end(arguments);
}

uint32_t SafeLength(const char* text)
{
    ThrowIfNull(text);
    return static_cast<uint32_t>(std::strlen(text));
}

bool SafeEquals(const char* first, const char* second)
{
    ThrowIfNull(first);
    ThrowIfNull(second);
    return std::strcmp(first, second) == 0;
}

// The result points into the caller's text, so the caller can write through it; null when the
// character does not occur.
char* SafeFindChar(char* text, char character)
{
    ThrowIfNull(text);
    return std::strchr(text, character);
}
