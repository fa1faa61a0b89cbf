/*
 * Builds a PNG in memory without compressing it. EncodePng puts a filter byte before each row,
 * wraps the rows in a zlib stream and stores that as a single IDAT chunk between IHDR and IEND.
 * Adler-32 covers the rows inside the stream, while CRC-32 covers each chunk. The rgb vector must
 * hold width x height x 3 bytes, as its size is not checked.
 */
#include "PngFile.h"

namespace {

constexpr size_t kStoredBlockMax = 65535;

uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only for a set bit.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

uint32_t Adler32(const std::string& bytes)
{
    uint32_t low = 1;
    uint32_t high = 0;
    for (unsigned char byte : bytes) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return (high << 16) | low;
}

void AppendBigEndian(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The length counts the data alone, but the CRC also covers the type, so the empty IEND chunk
// still carries one.
void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type) + data;
    out += typed;
    AppendBigEndian(out, Crc32(typed));
}

// Each row behind a filter byte of 0 (none).
std::string FilteredRows(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb)
{
    size_t rowBytes = static_cast<size_t>(width) * 3;
    std::string rows;
    rows.reserve((rowBytes + 1) * height);
    for (uint32_t y = 0; y < height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(rgb.data()) + y * rowBytes, rowBytes);
    }
    return rows;
}

std::string StoredZlibStream(const std::string& raw)
{
    std::string out = "\x78\x01";
    size_t position = 0;
    // 70000 bytes become blocks of 65535 and 4465, with only the second marked last. Testing at
    // the end gives empty input its one final block.
    do {
        size_t length = raw.size() - position < kStoredBlockMax ? raw.size() - position : kStoredBlockMax;
        bool last = position + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, position, length);
        position += length;
    } while (position < raw.size());
    AppendBigEndian(out, Adler32(raw));
    return out;
}

} // namespace

std::string EncodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb)
{
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter method, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", StoredZlibStream(FilteredRows(width, height, rgb)));
    AppendChunk(png, "IEND", "");
    return png;
}
