/*
 * Opens an exported file, rebuilds the bytes it should hold and stops at the first difference,
 * which it describes in words. The header is compared first, then the pixels in blocks: each round
 * computes one block, reads the same number of bytes from the file and compares the two buffers.
 * The file handle and ExpectedPixels each keep their own position, so blocks must be taken in
 * order and without gaps. After the last pixel, one more read looks for extra bytes.
 */
#include "FileCheck.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ExpectedImage.h"
#include "PositionImage.h"

namespace {

constexpr size_t kBlockPixels = 1 << 18; // at most 3 MiB of file per block
constexpr size_t kMostPixelBytes = 12;

// Reads up to count bytes; gives how many there were before the end of the file.
size_t ReadUpTo(HANDLE file, uint8_t* buffer, size_t count)
{
    size_t got = 0;
    DWORD read = 0;
    while (got < count && ReadFile(file, buffer + got, static_cast<DWORD>(count - got), &read, nullptr) && read > 0) {
        got += read;
    }
    return got;
}

// The next pixels of the image, left to right and top to bottom, as the file must hold them.
struct ExpectedPixels {
    const HostImage& image;
    int32_t x = 0;
    int32_t y = 0;

    // Goes on where the last call stopped, even in mid-row, and gives the bytes written. It does
    // not grow out, which must already have room for every pixel asked for.
    size_t Fill(std::vector<uint8_t>& out, size_t pixels)
    {
        uint8_t host[16];
        size_t sampleBytes = SampleBytes(image);
        size_t size = 0;
        for (size_t i = 0; i < pixels; ++i) {
            for (int plane = 0; plane < image.planes; ++plane) {
                PositionSample(image, x, y, plane, host + plane * sampleBytes);
            }
            size += ExpectedPixel(image, host, &out[size]);
            if (++x == image.width) {
                x = 0;
                ++y;
            }
        }
        return size;
    }
};

std::string Place(uint64_t offset, size_t headerBytes, const HostImage& image)
{
    // With a 15-byte header, 16-bit samples and a width of 3, offset 40 gives (40 - 15) / 6 = 4:
    // row 1, column 1. The subtraction is unsigned, so the offset must not lie inside the header.
    uint64_t pixel = (offset - headerBytes) / (image.depth == 32 ? 12 : 6);
    return "byte " + std::to_string(offset) + " (row " + std::to_string(pixel / image.width) + ", column " +
           std::to_string(pixel % image.width) + ")";
}

std::string CompareBlock(const uint8_t* expected, const uint8_t* actual, size_t size, size_t got, uint64_t offset,
                         size_t headerBytes, const HostImage& image)
{
    // Compares only what was read. With size 600 and got 500, a full match gives same = 500,
    // reported as an early end, while a difference at 120 is reported instead of the missing
    // bytes.
    size_t same = std::mismatch(expected, expected + std::min(size, got), actual).first - expected;
    if (same == size) {
        return "";
    }
    if (same == got) {
        return "the file ends at " + Place(offset + got, headerBytes, image);
    }
    auto text = [](uint8_t byte) { return Hex(std::string(1, static_cast<char>(byte))); };
    return Place(offset + same, headerBytes, image) + " is " + text(actual[same]) + ", not " + text(expected[same]);
}

std::string CompareFile(HANDLE file, const HostImage& image, uint64_t& offset)
{
    std::string header = ExpectedHeader(image);
    std::vector<uint8_t> expected(kBlockPixels * kMostPixelBytes);
    std::vector<uint8_t> actual(expected.size());
    size_t got = ReadUpTo(file, actual.data(), header.size());
    offset = got;
    if (got != header.size() || std::memcmp(actual.data(), header.data(), got) != 0) {
        return "the header is " + Hex(std::string(actual.begin(), actual.begin() + got)) + ", not " + Hex(header);
    }
    ExpectedPixels pixels{image};
    for (uint64_t left = PixelCount(image); left > 0;) {
        size_t count = static_cast<size_t>(std::min<uint64_t>(left, kBlockPixels));
        size_t size = pixels.Fill(expected, count);
        got = ReadUpTo(file, actual.data(), size);
        std::string fault = CompareBlock(expected.data(), actual.data(), size, got, offset, header.size(), image);
        // Follows the comparison, which needs the offset of the block's start, but precedes the
        // return, so that bytesRead includes a faulty block.
        offset += got;
        if (!fault.empty()) {
            return fault;
        }
        left -= count;
    }
    uint8_t extra = 0;
    return ReadUpTo(file, &extra, 1) == 0 ? "" : "the file goes on after its last pixel, at byte " + std::to_string(offset);
}

} // namespace

FileCheck CheckPositionFile(const std::string& path, const HostImage& image)
{
    FileCheck check;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        check.fault = "cannot open " + path + " (error " + std::to_string(GetLastError()) + ")";
        return check;
    }
    check.fault = CompareFile(file, image, check.bytesRead);
    CloseHandle(file);
    return check;
}
