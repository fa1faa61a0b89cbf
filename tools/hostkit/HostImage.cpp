/*
 * Derives sizes and the host's mode number from an image's description, without reading its
 * samples.
 */
#include "tools/hostkit/HostImage.h"

#include "entry/HostApi.h"

size_t SampleBytes(const HostImage& image)
{
    // Rounds up to whole bytes: depth 1 gives 8 / 8 = 1, depth 16 gives 23 / 8 = 2.
    return static_cast<size_t>((image.depth + 7) / 8);
}

size_t PixelCount(const HostImage& image)
{
    return static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

int16_t HostModeFor(bool color, int16_t depth)
{
    switch (depth) {
    case 8:
        return color ? kModeRGB : kModeGrayScale;
    case 16:
        return color ? kModeRGB48 : kModeGray16;
    case 32:
        return color ? kModeRGB96 : kModeGray32;
    default:
        return 0;
    }
}
