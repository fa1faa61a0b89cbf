// Full chunks through the three conversion buffers at every kind of plane count, from a source
// block of exactly the bytes the chunk needs, so that the sanitizer sees any read past it and
// any store of the vector loops past the output array, which ends the object.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "support/ExpectGuard.h"
#include "export/ConvertBuffer.h"

namespace {

using Buffer8 = CConvertBuffer<uint16_t, uint8_t>;
using Buffer16 = CConvertBuffer<uint16_t, uint16_t>;
using BufferFloat = CConvertBuffer<float, float>;

const uint32_t kPlaneCounts[] = {1, 2, 3, 4, 5, 7, 9999, 10000, 10001, 29999, 30000};

template <typename B> using InputSample = typename std::remove_reference<decltype(B::input[0])>::type;

// Sample s of pixel p: distinct enough that a sample taken from the wrong place shows.
template <typename B> InputSample<B> SampleAt(uint32_t pixel, uint32_t sample)
{
    return static_cast<InputSample<B>>((pixel * 7 + sample * 3 + 1) % 200);
}

template <typename B> std::vector<InputSample<B>> FullChunk(uint32_t pixels, uint32_t planes)
{
    std::vector<InputSample<B>> source(static_cast<size_t>(pixels) * planes);
    for (uint32_t pixel = 0; pixel < pixels; ++pixel) {
        for (uint32_t sample = 0; sample < planes; ++sample) {
            source[static_cast<size_t>(pixel) * planes + sample] = SampleAt<B>(pixel, sample);
        }
    }
    return source;
}

// The output pixel holds the converted first three samples (RGB) or the first sample three times (gray).
template <typename B> void ExpectPixel(const B& buffer, uint32_t pixel, ColorClass colorClass)
{
    for (uint32_t k = 0; k < 3; ++k) {
        auto expected = B::ConvertSample(SampleAt<B>(pixel, colorClass == kColorRGB ? k : 0));
        EXPECT_EQ(0, std::memcmp(&expected, &buffer.output[3 * pixel + k], sizeof(expected)))
            << "pixel " << pixel << " sample " << k;
    }
}

template <typename B> void RunFullChunks()
{
    for (uint32_t planes : kPlaneCounts) {
        for (ColorClass colorClass : {kColorRGB, kColorGray}) {
            if (colorClass == kColorRGB && planes < 3) {
                continue; // the host never sends RGB with fewer than three planes
            }
            auto buffer = std::make_unique<B>();
            ASSERT_TRUE(buffer->Init(colorClass, planes));
            uint32_t pixels = buffer->GetCapacity();
            auto source = FullChunk<B>(pixels, planes);
            uint32_t bytes = static_cast<uint32_t>(source.size() * sizeof(source[0]));
            ASSERT_TRUE(buffer->SetInput(source.data(), bytes, pixels)) << planes;
            ASSERT_TRUE(buffer->Convert(pixels));
            void* data = nullptr;
            uint32_t outBytes = 0;
            ASSERT_TRUE(buffer->GetOutput(&data, &outBytes, pixels));
            EXPECT_EQ(pixels * 3 * sizeof(buffer->output[0]), outBytes) << planes;
            for (uint32_t pixel = 0; pixel < pixels && !::testing::Test::HasFailure(); ++pixel) {
                ExpectPixel(*buffer, pixel, colorClass);
            }
        }
    }
}

template <typename B> void ExpectHugePlaneCountsRefused()
{
    for (uint32_t planes : {30001u, 65536u, 0x80000000u, std::numeric_limits<uint32_t>::max()}) {
        auto buffer = std::make_unique<B>();
        EXPECT_FALSE(buffer->Init(kColorRGB, planes)) << planes;
        ExpectGuard([&] { buffer->GetCapacity(); });
    }
}

} // namespace

TEST(ConvertBufferBounds, FullChunksAtEveryPlaneCount)
{
    RunFullChunks<Buffer8>();
    RunFullChunks<Buffer16>();
    RunFullChunks<BufferFloat>();
}

TEST(ConvertBufferBounds, PlaneCountsPastTheArraysAreRefusedWithoutOverflow)
{
    ExpectHugePlaneCountsRefused<Buffer8>();
    ExpectHugePlaneCountsRefused<Buffer16>();
    ExpectHugePlaneCountsRefused<BufferFloat>();
}
