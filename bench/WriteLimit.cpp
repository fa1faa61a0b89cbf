/*
 * Replays the write pattern of an export without its conversion, to show how long the file calls
 * alone take. The shape is first derived from the image and the size of a file already exported,
 * and the timing then follows that shape row by row.
 */
#include "bench/WriteLimit.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "export/ConvertBuffer.h"
#include "export/FileDescriptor.h"

WriteShape ShapeOfExport(const HostImage& image, uint64_t fileBytes)
{
    WriteShape shape;
    shape.width = static_cast<uint32_t>(image.width);
    shape.height = static_cast<uint32_t>(image.height);
    shape.chunkPixels = CConvertBuffer<float, float>::CapacityFor(static_cast<uint32_t>(image.planes));
    shape.outputPixelBytes = image.depth == 32 ? 12 : 6;
    uint64_t pixelBytes = uint64_t{shape.width} * shape.height * shape.outputPixelBytes;
    // What exceeds the pixels is header: 100 x 10 pixels of 6 bytes are 6000, so a file of 6015
    // bytes has 15. A shorter file gives 0 instead of wrapping round.
    shape.headerBytes = fileBytes > pixelBytes ? fileBytes - pixelBytes : 0;
    return shape;
}

double TimeWriteLimit(const WriteShape& shape, const std::string& path)
{
    std::vector<uint8_t> chunk(uint64_t{shape.chunkPixels} * shape.outputPixelBytes, 0x5A);
    int32_t descriptor = -1;
    auto begin = std::chrono::steady_clock::now();
    bool ok = FileOpen(descriptor, path, true, true) &&
              FileWrite(descriptor, chunk.data(), static_cast<uint32_t>(shape.headerBytes));
    for (uint32_t row = 0; ok && row < shape.height; ++row) {
        // Chunks never cross a row: with a width of 8000 and chunks of 3000 the writes are 3000,
        // 3000 and 2000 pixels.
        for (uint32_t left = 0; ok && left < shape.width; left += shape.chunkPixels) {
            uint32_t pixels = shape.width - left < shape.chunkPixels ? shape.width - left : shape.chunkPixels;
            ok = FileWrite(descriptor, chunk.data(), pixels * shape.outputPixelBytes);
        }
    }
    // Closing comes first in the condition so that it also happens after a failed write, and it is
    // part of the time.
    ok = FileClose(descriptor) && ok;
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    std::remove(path.c_str());
    return ok ? taken.count() : -1.0;
}
