// An image as the host holds it in memory: interleaved samples in the machine's byte order,
// top row first, 16-bit samples on the host's scale of 0 to 32768.
#ifndef LUMIVAST_HOSTKIT_HOST_IMAGE_H
#define LUMIVAST_HOSTKIT_HOST_IMAGE_H

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint16_t kHostSample16Max = 32768;

struct HostImage {
    int16_t mode = 0;   // the host's image mode number
    int16_t depth = 0;  // bits per sample: 8, 16 or 32 (float); 1 for a bitmap, held one byte a sample
    int16_t planes = 0; // samples per pixel, extra channels included
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> samples;
};

size_t SampleBytes(const HostImage& image);
size_t PixelCount(const HostImage& image);

// The host's mode for a gray or colour image of the given depth; 0 when there is none.
int16_t HostModeFor(bool color, int16_t depth);

#endif
