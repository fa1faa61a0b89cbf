// One conversion chunk through any of the three buffers: any colour class, plane count, pixel
// count and source size. Guards that throw EError are expected outcomes.
// Input: buffer (1 byte: 8-bit, 16-bit or float by its value modulo 3), colour class, plane
// count, pixel count and source size (4 bytes each), then the source's bytes, repeated to fill it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "entry/Error.h"
#include "export/ConvertBuffer.h"
#include "fuzz/FuzzInput.h"

namespace {

// Up to twice the largest input array, so that short and long sources both occur.
constexpr uint32_t kMaxSourceBytes = 2 * kConvertArraySamples * sizeof(float);

struct ChunkInput {
    ColorClass colorClass;
    uint32_t planeCount;
    uint32_t pixelCount;
    std::vector<uint8_t> source;
};

std::vector<uint8_t> SourceOf(uint32_t size, const std::string& pattern)
{
    std::vector<uint8_t> source(size);
    if (pattern.empty() || size == 0) {
        return source;
    }
    size_t filled = std::min<size_t>(pattern.size(), size);
    std::memcpy(source.data(), pattern.data(), filled);
    for (; filled < size; filled *= 2) {
        std::memcpy(source.data() + filled, source.data(), std::min<size_t>(filled, size - filled));
    }
    return source;
}

// The output lent by the buffer lies inside its output array; all of it is read, as the file
// writer would.
template <typename B> void RequireOutputInside(B& buffer, const void* outData, uint32_t outBytes, uint32_t pixels)
{
    Require(outData == buffer.output);
    Require(outBytes == pixels * kOutputSamplesPerPixel * sizeof(buffer.output[0]));
    Require(outBytes <= sizeof(buffer.output));
    static uint8_t written[sizeof(buffer.output)];
    std::memcpy(written, outData, outBytes);
}

// The chunk converted pixel by pixel in a second buffer gives the same output array, past the
// chunk too: the vector loops store nothing there.
template <typename B> void RequireLikePixelByPixel(const B& converted, const ChunkInput& chunk)
{
    auto byPixel = std::make_unique<B>();
    Require(byPixel->Init(chunk.colorClass, chunk.planeCount));
    Require(byPixel->SetInput(chunk.source.data(), static_cast<uint32_t>(chunk.source.size()), chunk.pixelCount));
    for (uint32_t c = 0; c < chunk.pixelCount; ++c) {
        if (chunk.colorClass == kColorRGB) {
            byPixel->ConvertRGBPixel(3 * c, c * chunk.planeCount);
        } else {
            byPixel->ConvertGrayPixel(3 * c, c * chunk.planeCount);
        }
    }
    Require(std::memcmp(converted.output, byPixel->output, sizeof(converted.output)) == 0);
}

template <typename B> void RunChunk(const ChunkInput& chunk)
{
    // On the heap as in the export loop, and so that a step past the arrays leaves the object.
    auto buffer = std::make_unique<B>();
    if (!buffer->Init(chunk.colorClass, chunk.planeCount)) {
        Require(chunk.planeCount > kConvertArraySamples);
        return;
    }
    uint32_t capacity = buffer->GetCapacity();
    Require(capacity >= 1 && capacity <= kConvertMaxPixels && capacity * chunk.planeCount <= kConvertArraySamples);
    if (!buffer->SetInput(chunk.source.data(), static_cast<uint32_t>(chunk.source.size()), chunk.pixelCount)) {
        Require(chunk.source.size() < chunk.pixelCount * buffer->inputPixelBytes);
        return;
    }
    bool converted = buffer->Convert(chunk.pixelCount);
    Require(converted == (chunk.colorClass == kColorRGB || chunk.colorClass == kColorGray));
    if (converted) {
        RequireLikePixelByPixel(*buffer, chunk);
    }
    void* outData = nullptr;
    uint32_t outBytes = 0;
    Require(buffer->GetOutput(&outData, &outBytes, chunk.pixelCount));
    RequireOutputInside(*buffer, outData, outBytes, chunk.pixelCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input{data, size};
    uint8_t kind = input.Take<uint8_t>() % 3;
    ChunkInput chunk;
    chunk.colorClass = input.Take<int32_t>();
    chunk.planeCount = input.Take<uint32_t>();
    chunk.pixelCount = input.Take<uint32_t>();
    uint32_t sourceBytes = input.Take<uint32_t>() % (kMaxSourceBytes + 1);
    chunk.source = SourceOf(sourceBytes, input.Rest());
    try {
        if (kind == 0) {
            RunChunk<CConvertBuffer<uint16_t, uint8_t>>(chunk);
        } else if (kind == 1) {
            RunChunk<CConvertBuffer<uint16_t, uint16_t>>(chunk);
        } else {
            RunChunk<CConvertBuffer<float, float>>(chunk);
        }
    } catch (EError) {
        // A guard refused the call: the outcome the module expects for such arguments.
    }
    return 0;
}
