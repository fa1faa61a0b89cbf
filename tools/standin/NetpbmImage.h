// What the stand-in finds in a Netpbm file from the plug-in: 16-bit PPM or PFM.
#ifndef LUMIVAST_STANDIN_NETPBM_IMAGE_H
#define LUMIVAST_STANDIN_NETPBM_IMAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct NetpbmImage {
    std::string format; // "P6" or "PF"; empty when the header cannot be read
    std::string scale;  // the fourth header token: 65535 or -1.0000
    uint32_t width = 0;
    uint32_t height = 0;
    size_t headerBytes = 0;
    size_t expectedBytes = 0; // header plus width x height x 6 (P6) or x 12 (PF)
};

// Reads the four header tokens; false when they are not a P6 or PF header.
bool ParseNetpbmHeader(const std::string& bytes, NetpbmImage& image);
// The pixels as 8-bit RGB, top row first: the high byte of each 16-bit sample, or each float
// sample clamped to 0..1 and scaled to 255.
std::vector<uint8_t> ToRgb8(const std::string& bytes, const NetpbmImage& image);

#endif
