/*
 * Computes samples by hashing column, row and plane, and fills the host's chunk requests with
 * them. No sample depends on an earlier one, so the file check can recompute the same values in
 * another order and block size than the module asked for.
 */
#include "PositionImage.h"

#include <cstring>

#include "tools/hostkit/ChunkServer.h"

namespace {

// Every place its own value: a row, chunk or plane taken for another shows in the bytes.
uint32_t Mix(int32_t x, int32_t y, int plane)
{
    // Unsigned arithmetic, so the products wrap around instead of overflowing.
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x7FEB352Du +
                 static_cast<uint32_t>(plane) * 0x846CA68Bu;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

} // namespace

void PositionSample(const HostImage& image, int32_t x, int32_t y, int plane, uint8_t* out)
{
    uint32_t h = Mix(x, y, plane);
    if (image.depth == 8) {
        out[0] = static_cast<uint8_t>(h >> 24);
    } else if (image.depth == 16) {
        uint16_t value = static_cast<uint16_t>((h >> 8) % (kHostSample16Max + 1u));
        std::memcpy(out, &value, 2);
    } else {
        // Exact multiples of 2^-22 from -1 to below 3: out of range on both sides too.
        float value = static_cast<float>(static_cast<int32_t>(h >> 8) - (1 << 22)) / static_cast<float>(1 << 22);
        std::memcpy(out, &value, 4);
    }
}

int16_t ServePositionChunk(const HostImage& image, ExportRecord& record, std::vector<uint8_t>& served)
{
    if (!RequestFits(image, record)) {
        return kResultParam;
    }
    const HostRect32& rect = record.theRect32;
    size_t sampleBytes = SampleBytes(image);
    // Planes count inclusively, columns do not: 100 columns of planes 0 to 2 at 2 bytes a sample
    // make 600 bytes a row, without padding.
    size_t rowBytes = static_cast<size_t>(rect.right - rect.left) * (record.hiPlane - record.loPlane + 1) * sampleBytes;
    served.resize(rowBytes * static_cast<size_t>(rect.bottom - rect.top));
    uint8_t* out = served.data();
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        for (int32_t x = rect.left; x < rect.right; ++x) {
            for (int plane = record.loPlane; plane <= record.hiPlane; ++plane) {
                PositionSample(image, x, y, plane, out);
                out += sampleBytes;
            }
        }
    }
    // Set after the resize, which may move the block. The record only borrows the data, so served
    // must outlive its use and stay unchanged until then.
    record.data = served.data();
    record.rowBytes = static_cast<int32_t>(rowBytes);
    return kResultOk;
}
