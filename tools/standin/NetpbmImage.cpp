/*
 * Reads the header of a P6 or PF image held in memory and turns its samples into 8-bit RGB.
 * ParseNetpbmHeader must succeed first, because ToRgb8 relies on the dimensions, format and header
 * size it stores. ToRgb8 does not check the length of the bytes, so the caller must first compare
 * it with expectedBytes.
 */
#include "NetpbmImage.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

bool IsSpace(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

// The next token from the position on; the position ends on the byte after it.
std::string NextToken(const std::string& bytes, size_t& position)
{
    while (position < bytes.size() && IsSpace(bytes[position])) {
        ++position;
    }
    size_t start = position;
    while (position < bytes.size() && !IsSpace(bytes[position])) {
        ++position;
    }
    return bytes.substr(start, position - start);
}

// The whole token must be a number from 1 to 16777215, so "12x" and "0" fail. The value is stored
// even on failure, so only the return value tells whether it counts.
bool ParseDimension(const std::string& token, uint32_t& value)
{
    char* end = nullptr;
    unsigned long number = std::strtoul(token.c_str(), &end, 10);
    value = static_cast<uint32_t>(number);
    return !token.empty() && *end == '\0' && number > 0 && number <= 0xFFFFFF;
}

uint8_t FloatToByte(float sample)
{
    float clamped = sample < 0.0f ? 0.0f : (sample > 1.0f ? 1.0f : sample);
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
}

} // namespace

bool ParseNetpbmHeader(const std::string& bytes, NetpbmImage& image)
{
    size_t position = 0;
    image.format = NextToken(bytes, position);
    std::string width = NextToken(bytes, position);
    std::string height = NextToken(bytes, position);
    image.scale = NextToken(bytes, position);
    bool known = (image.format == "P6" && image.scale == "65535") || (image.format == "PF" && !image.scale.empty());
    if (!known || !ParseDimension(width, image.width) || !ParseDimension(height, image.height) ||
        position >= bytes.size()) {
        image.format.clear();
        return false;
    }
    // One white-space byte separates the header from the samples.
    image.headerBytes = position + 1;
    size_t pixelBytes = image.format == "P6" ? 6 : 12;
    // A 2 x 2 P6 image with the 13-byte header "P6\n2 2\n65535\n" expects 13 + 4 x 6 = 37 bytes.
    image.expectedBytes = image.headerBytes + static_cast<size_t>(image.width) * image.height * pixelBytes;
    return true;
}

std::vector<uint8_t> ToRgb8(const std::string& bytes, const NetpbmImage& image)
{
    size_t samples = static_cast<size_t>(image.width) * image.height * 3;
    std::vector<uint8_t> rgb(samples);
    const char* data = bytes.data() + image.headerBytes;
    for (size_t index = 0; index < samples; ++index) {
        if (image.format == "P6") {
            rgb[index] = static_cast<uint8_t>(data[index * 2]);
        } else {
            float sample;
            // Copied rather than cast, as the header's length can leave the samples unaligned for
            // a float.
            std::memcpy(&sample, data + index * 4, sizeof(sample));
            rgb[index] = FloatToByte(sample);
        }
    }
    return rgb;
}
