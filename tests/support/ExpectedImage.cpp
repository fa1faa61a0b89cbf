/*
 * Builds, byte by byte, the PPM or PFM file expected for an image, and makes the images to test
 * with. ExpectedFile writes the header that the depth selects, then walks the samples in their
 * stored order and appends what ExpectedPixel converts for each pixel. PatternImage starts from a
 * fixed seed, so the same arguments give the same samples on every run.
 */
#include "ExpectedImage.h"

#include <windows.h>

#include <cstring>

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // Unsigned, so that a byte from 0x80 up does not become a negative index into the digits.
    for (unsigned char c : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string Header(const char* magic, int32_t width, int32_t height, const char* last)
{
    return std::string(magic) + "\n" + std::to_string(width) + "\n" + std::to_string(height) + "\n" + last + "\n";
}

std::string ExpectedHeader(const HostImage& image)
{
    return image.depth == 32 ? Header("PF", image.width, image.height, "-1.0000")
                             : Header("P6", image.width, image.height, "65535");
}

size_t ExpectedPixel(const HostImage& image, const uint8_t* pixel, uint8_t* out)
{
    bool gray = image.mode == kModeGrayScale || image.mode == kModeGray16 || image.mode == kModeGray32;
    size_t sampleBytes = image.depth / 8;
    uint8_t* next = out;
    for (int k = 0; k < 3; ++k) {
        // A gray image has its one sample written three times.
        const uint8_t* sample = pixel + (gray ? 0 : k) * sampleBytes;
        if (image.depth == 32) {
            std::memcpy(next, sample, 4); // little-endian already
            next += 4;
            continue;
        }
        uint32_t v = sample[0];
        if (image.depth == 8) {
            v *= 257u;
        } else {
            v |= sample[1] << 8;
            // The product fits 32 bits unsigned, and the division rounds down: 16384 gives 32767,
            // written high byte first as 7F FF.
            v = v <= 32768 ? v * 65535u / 32768u : 65535u;
        }
        *next++ = static_cast<uint8_t>(v >> 8);
        *next++ = static_cast<uint8_t>(v & 0xFF);
    }
    return static_cast<size_t>(next - out);
}

std::string ExpectedFile(const SimImage& image)
{
    std::string bytes = ExpectedHeader(image);
    // The step covers all planes, so those after the third are passed over and not written.
    size_t pixelBytes = image.planes * SampleBytes(image);
    uint8_t out[12];
    for (size_t pixel = 0; pixel < PixelCount(image); ++pixel) {
        size_t count = ExpectedPixel(image, &image.samples[pixel * pixelBytes], out);
        bytes.append(reinterpret_cast<const char*>(out), count);
    }
    return bytes;
}

SimImage PatternImage(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height)
{
    SimImage image = SimImage::Make(mode, depth, planes, width, height);
    uint32_t seed = 12345;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            for (int p = 0; p < planes; ++p) {
                seed = seed * 1103515245u + 12345u;
                uint32_t r = seed >> 8;
                if (depth == 8) {
                    image.Set<uint8_t>(x, y, p, static_cast<uint8_t>(r));
                } else if (depth == 16) {
                    image.Set<uint16_t>(x, y, p, static_cast<uint16_t>(r % 40000)); // above 32768 too
                } else {
                    // From -1.0 to 3.0 in thousandths, so values below 0 and above 1 occur too.
                    image.Set<float>(x, y, p, static_cast<float>(static_cast<int32_t>(r % 4001) - 1000) / 1000.0f);
                }
            }
        }
    }
    return image;
}

bool FileIsClosed(const std::string& path)
{
    // Share mode 0 makes the open fail while another handle is open; a missing file gives false as
    // well.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

