// Lead-byte ranges of the code pages the tests walk strings in, as Windows gives them.
#ifndef LUMIVAST_TEST_CODE_PAGES_H
#define LUMIVAST_TEST_CODE_PAGES_H

#include "handoff/CodePage.h"

// 1252 and every other single-byte code page, and UTF-8 (65001), which Windows gives no lead
// bytes for.
inline CodePage SingleByteCodePage()
{
    return CodePage{};
}

inline CodePage CodePage932()
{
    static const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC, 0, 0};
    return CodePageFromRanges(ranges, sizeof(ranges));
}

inline CodePage CodePage950()
{
    static const unsigned char ranges[] = {0x81, 0xFE, 0, 0};
    return CodePageFromRanges(ranges, sizeof(ranges));
}

#endif
