// The text of one Netpbm header line, apart from writing it.
#ifndef LUMIVAST_NETPBM_HEADER_H
#define LUMIVAST_NETPBM_HEADER_H

#include <cstdint>

// A header line: the token, its line feed and the terminating zero, with room to spare.
constexpr uint32_t kHeaderLineSize = 33;
constexpr uint32_t kMaxHeaderTokenLength = 30;

using HeaderLine = char[kHeaderLineSize];

// Prints the token by the format and ends it with a line feed; false when the token is longer
// than 30 characters, and the line must not be written.
bool FormatHeaderText(HeaderLine& line, const char* format, const char* text);
bool FormatHeaderNumber(HeaderLine& line, const char* format, int32_t number);

#endif
