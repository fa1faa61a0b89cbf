/*
 * Replays the writes of a finished export from one constant buffer, so that the clock sees only
 * the open, the writes and the close. ShapeOfExport derives the sizes from the first export, and
 * TimeWriteLimit then repeats them for each timing.
 */
#include "bench/WriteLimit.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "export/FileDescriptor.h"

WriteShape ShapeOfExport(const HostImage& image, uint64_t fileBytes, const HostRect32& firstRequest)
{
    WriteShape shape;
    shape.width = static_cast<uint32_t>(image.width);
    shape.height = static_cast<uint32_t>(image.height);
    shape.bandRows = static_cast<uint32_t>(firstRequest.bottom - firstRequest.top);
    shape.bandPixels = static_cast<uint32_t>(firstRequest.right - firstRequest.left);
    shape.outputPixelBytes = image.depth == 32 ? 12 : 6;
    uint64_t pixelBytes = uint64_t{shape.width} * shape.height * shape.outputPixelBytes;
    // What the file holds beyond its pixels: 100 x 10 pixels of 6 bytes make 6000, so a file of
    // 6015 has a 15-byte header. A shorter file gives 0, as the unsigned difference would wrap.
    shape.headerBytes = fileBytes > pixelBytes ? fileBytes - pixelBytes : 0;
    return shape;
}

double TimeWriteLimit(const WriteShape& shape, const std::string& path)
{
    // Filled before the clock starts, so that touching its memory is not timed. The header is
    // written from it too, so it must hold at least headerBytes.
    std::vector<uint8_t> band(uint64_t{shape.bandRows} * shape.bandPixels * shape.outputPixelBytes, 0x5A);
    int32_t descriptor = -1;
    auto begin = std::chrono::steady_clock::now();
    bool ok = FileOpen(descriptor, path, true, true) &&
              FileWrite(descriptor, band.data(), static_cast<uint32_t>(shape.headerBytes));
    for (uint32_t top = 0; ok && top < shape.height; top += shape.bandRows) {
        // The last band is cut to what is left: 6000 rows in bands of 256 end with one of 112.
        uint32_t rows = shape.height - top < shape.bandRows ? shape.height - top : shape.bandRows;
        for (uint32_t left = 0; ok && left < shape.width; left += shape.bandPixels) {
            uint32_t pixels = shape.width - left < shape.bandPixels ? shape.width - left : shape.bandPixels;
            ok = FileWrite(descriptor, band.data(), rows * pixels * shape.outputPixelBytes);
        }
    }
    ok = FileClose(descriptor) && ok;
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    std::remove(path.c_str());
    return ok ? taken.count() : -1.0;
}
