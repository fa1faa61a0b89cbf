/*
 * Answers a plug-in's request for pixels. ServeChunk first has RequestFits check the rectangle and
 * planes, then packs the wanted samples into the caller's buffer and points the record at it. The
 * record's data pointer therefore holds only until that buffer is next resized or destroyed.
 */
#include "tools/hostkit/ChunkServer.h"

#include <cstring>

bool RequestFits(const HostImage& image, const ExportRecord& record)
{
    // Bottom and right are exclusive, while hiPlane is inclusive. An empty rectangle is refused,
    // so ServeChunk has at least one pixel to copy.
    const HostRect32& rect = record.theRect32;
    return rect.top >= 0 && rect.left >= 0 && rect.top < rect.bottom && rect.left < rect.right &&
           rect.bottom <= image.height && rect.right <= image.width && record.loPlane >= 0 &&
           record.loPlane <= record.hiPlane && record.hiPlane < image.planes;
}

int16_t ServeChunk(const HostImage& image, ExportRecord& record, std::vector<uint8_t>& served)
{
    if (!RequestFits(image, record)) {
        return kResultParam;
    }
    const HostRect32& rect = record.theRect32;
    size_t sampleBytes = SampleBytes(image);
    size_t pixelBytes = static_cast<size_t>(record.hiPlane - record.loPlane + 1) * sampleBytes;
    size_t width = static_cast<size_t>(rect.right - rect.left);
    size_t rowBytes = width * pixelBytes;
    served.resize(rowBytes * static_cast<size_t>(rect.bottom - rect.top));
    // With every plane asked for, a row of the request lies in one piece in the image.
    bool wholePixels = pixelBytes == static_cast<size_t>(image.planes) * sampleBytes;
    // A row is one copy when all planes are wanted; otherwise the loop goes pixel by pixel to step
    // over the unwanted planes.
    size_t runPixels = wholePixels ? width : 1;
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        for (size_t x = 0; x < width; x += runPixels) {
            size_t pixel = static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(rect.left) + x;
            // For 8-bit RGB, 100 pixels wide, row 2, column 5 and loPlane 1: pixel 205, so source
            // is 205 * 3 + 1 = 616.
            size_t source = (pixel * image.planes + record.loPlane) * sampleBytes;
            size_t target = static_cast<size_t>(y - rect.top) * rowBytes + x * pixelBytes;
            std::memcpy(&served[target], &image.samples[source], runPixels * pixelBytes);
        }
    }
    record.data = served.data();
    record.rowBytes = static_cast<int32_t>(rowBytes);
    return kResultOk;
}
