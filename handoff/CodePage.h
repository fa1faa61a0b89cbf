// Which bytes of the ANSI code page begin a character of two bytes. In the double-byte code
// pages (932, 936, 949, 950) the second byte can be any of 0x40-0xFE, the backslash included,
// so a string is walked by characters, never byte by byte.
#ifndef LUMIVAST_CODE_PAGE_H
#define LUMIVAST_CODE_PAGE_H

#include <bitset>
#include <cstddef>
#include <string>

struct CodePage {
    std::bitset<256> leadBytes;
};

// Lead-byte ranges as the system gives them: pairs of first and last byte, ended by a zero
// byte or by the end of the array.
CodePage CodePageFromRanges(const unsigned char* ranges, size_t size);
// The system's ANSI code page; only the modules define it.
CodePage AnsiCodePage();

// The number of bytes of the character at the position: 2 for a lead byte followed by
// another byte, else 1.
size_t CharLength(const std::string& text, size_t position, const CodePage& codePage);
// The position of the last character's first byte; the size for an empty text.
size_t LastCharStart(const std::string& text, const CodePage& codePage);
// The position of the last character that is the given ASCII character, or npos.
size_t FindLastChar(const std::string& text, char character, const CodePage& codePage);
// The largest character boundary at or before the position.
size_t CharBoundaryBefore(const std::string& text, size_t position, const CodePage& codePage);

#endif
