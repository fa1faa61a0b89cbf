// The text of the Netpbm header lines the export writes, apart from writing them, and the test
// of whether a file begins as the export writes it.
#ifndef LUMIVAST_NETPBM_HEADER_H
#define LUMIVAST_NETPBM_HEADER_H

#include <cstddef>
#include <cstdint>

// A header line: the token, its line feed and the terminating zero, with room to spare.
constexpr uint32_t kHeaderLineSize = 33;
constexpr uint32_t kMaxHeaderTokenLength = 30;

using HeaderLine = char[kHeaderLineSize];

// The header of one of the export's formats: the magic, the width and the height as decimal
// numbers (kHeaderNumberFormat), then its last token, each on a line of its own.
struct HeaderForm {
    const char* magic;
    const char* last;
    uint32_t bytesPerPixel;
};

constexpr char kHeaderNumberFormat[] = "%i";
constexpr HeaderForm kPPMForm{"P6", "65535", 6};   // 16-bit RGB
constexpr HeaderForm kPFMForm{"PF", "-1.0000", 12}; // 32-bit float RGB, least significant byte first
// Enough of a file to hold the longest header of either form.
constexpr size_t kMaxHeaderLength = 3 + 11 + 11 + 8;

// Prints the token by the format and ends it with a line feed; false when the token is longer
// than 30 characters, and the line must not be written.
bool FormatHeaderText(HeaderLine& line, const char* format, const char* text);
bool FormatHeaderNumber(HeaderLine& line, const char* format, int32_t number);

// Whether a file of fileLength bytes that begins with the bytes is one the export wrote: a header
// of either form, then no more than its pixels, or a file that ends within such a header (an export
// cut short at its start). The bytes are the file's first ones, at most kMaxHeaderLength needed.
bool IsExportContent(const char* bytes, size_t count, uint64_t fileLength);

#endif
