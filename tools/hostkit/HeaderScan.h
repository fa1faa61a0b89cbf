// Reading the text header of a Netpbm or PFM file: tokens between white space, with
// comment lines skipped, and the single white-space character that ends the header.
#ifndef LUMIVAST_HOSTKIT_HEADER_SCAN_H
#define LUMIVAST_HOSTKIT_HEADER_SCAN_H

#include <cstddef>
#include <cstdint>
#include <string>

struct HeaderCursor {
    const std::string& bytes;
    size_t position;
};

bool TakeToken(HeaderCursor& cursor, std::string& token);
// The next token as a whole number from 1 to limit; the fault names the field when it fails.
bool TakeNumber(HeaderCursor& cursor, const char* field, uint32_t limit, uint32_t& value, std::string& fault);
bool TakeHeaderEnd(HeaderCursor& cursor);
size_t BytesLeft(const HeaderCursor& cursor);

#endif
