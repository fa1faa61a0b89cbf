// A plain 8-bit RGB PNG, its image data in stored (uncompressed) deflate blocks.
#ifndef LUMIVAST_STANDIN_PNG_FILE_H
#define LUMIVAST_STANDIN_PNG_FILE_H

#include <cstdint>
#include <string>
#include <vector>

// The whole PNG file for width x height pixels of RGB, top row first.
std::string EncodePng(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb);

#endif
