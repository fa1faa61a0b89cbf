// What the module must write for an image, computed from the conversion rules (times 257,
// full scale 32768 to 65535, floats unchanged) independently of the module's code; and the
// images and file checks the export tests share.
#ifndef LUMIVAST_EXPECTED_IMAGE_H
#define LUMIVAST_EXPECTED_IMAGE_H

#include <cstdint>
#include <string>

#include "SimHost.h"

std::string Hex(const std::string& bytes);
std::string Header(const char* magic, int32_t width, int32_t height, const char* last);
std::string ExpectedHeader(const HostImage& image);
// Writes the file's bytes for one pixel of the image's kind (its planes in host order) to out,
// which takes 12 bytes; gives their count.
size_t ExpectedPixel(const HostImage& image, const uint8_t* pixel, uint8_t* out);
std::string ExpectedFile(const SimImage& image);
// Every sample a value that differs by pixel, row and plane, spread over the whole range.
SimImage PatternImage(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height);

// True when nobody holds the file open: the test can then take it with share mode 0.
bool FileIsClosed(const std::string& path);

#endif
