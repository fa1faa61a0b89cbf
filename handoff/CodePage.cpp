/*
 * Walks ANSI text character by character, so that the second byte of a two-byte character is never
 * taken for a character. Each walk starts at position 0, because a byte in mid-text does not show
 * which half it is.
 */
#include "handoff/CodePage.h"

CodePage CodePageFromRanges(const unsigned char* ranges, size_t size)
{
    CodePage codePage;
    for (size_t i = 0; i + 1 < size && ranges[i] != 0; i += 2) {
        // An unsigned counter can pass 255, so a range ending in 0xFF still ends.
        for (unsigned byte = ranges[i]; byte <= ranges[i + 1]; ++byte) {
            codePage.leadBytes.set(byte);
        }
    }
    return codePage;
}

size_t CharLength(const std::string& text, size_t position, const CodePage& codePage)
{
    bool lead = codePage.leadBytes.test(static_cast<unsigned char>(text[position]));
    return lead && position + 1 < text.size() ? 2 : 1;
}

size_t LastCharStart(const std::string& text, const CodePage& codePage)
{
    size_t last = text.size();
    for (size_t i = 0; i < text.size(); i += CharLength(text, i, codePage)) {
        last = i;
    }
    return last;
}

size_t FindLastChar(const std::string& text, char character, const CodePage& codePage)
{
    size_t found = std::string::npos;
    for (size_t i = 0; i < text.size(); i += CharLength(text, i, codePage)) {
        if (text[i] == character) {
            found = i;
        }
    }
    return found;
}

size_t CharBoundaryBefore(const std::string& text, size_t position, const CodePage& codePage)
{
    // With a two-byte character at 1 and 2, position 2 gives 1.
    size_t boundary = 0;
    for (size_t i = 0; i <= position && i < text.size(); i += CharLength(text, i, codePage)) {
        boundary = i;
    }
    return position >= text.size() ? text.size() : boundary;
}
