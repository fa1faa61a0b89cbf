// Full chunks through the three conversion buffers at every kind of plane count, from a source
// block of exactly the bytes the chunk needs, so that the sanitizer sees any read past it and
// any store of the vector loops past the output array, which ends the object; and runs longer
// than a chunk straight from such a block into one of exactly the run's output.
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

// A run of several chunks and a few pixels more, read in place from an aligned block and through
// the input array from one a byte off, into a block of exactly its output.
template <typename B> void RunLongRuns()
{
    using Out = std::remove_reference_t<decltype(B::output[0])>;
    for (uint32_t planes : {1u, 2u, 3u, 4u, 5u, 7u}) {
        for (ColorClass colorClass : {kColorRGB, kColorGray}) {
            if (colorClass == kColorRGB && planes < 3) {
                continue;
            }
            auto buffer = std::make_unique<B>();
            ASSERT_TRUE(buffer->Init(colorClass, planes));
            const uint32_t pixels = 3 * buffer->GetCapacity() + 7;
            auto samples = FullChunk<B>(pixels, planes);
            const size_t bytes = samples.size() * sizeof(samples[0]);
            for (size_t offset : {size_t{0}, size_t{1}}) {
                SCOPED_TRACE(testing::Message() << "planes " << planes << " offset " << offset);
                std::unique_ptr<unsigned char[]> block(new unsigned char[offset + bytes]);
                std::memcpy(block.get() + offset, samples.data(), bytes);
                std::unique_ptr<Out[]> target(new Out[size_t{pixels} * 3]);
                EXPECT_FALSE(buffer->ConvertRun(block.get() + offset, static_cast<uint32_t>(bytes - 1), pixels,
                                                target.get()));
                ASSERT_TRUE(buffer->ConvertRun(block.get() + offset, static_cast<uint32_t>(bytes), pixels, target.get()));
                for (uint32_t pixel = 0; pixel < pixels && !::testing::Test::HasFailure(); ++pixel) {
                    for (uint32_t k = 0; k < 3; ++k) {
                        auto expected = B::ConvertSample(SampleAt<B>(pixel, colorClass == kColorRGB ? k : 0));
                        EXPECT_EQ(0, std::memcmp(&expected, &target[3 * size_t{pixel} + k], sizeof(expected)))
                            << "pixel " << pixel << " sample " << k;
                    }
                }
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

TEST(ConvertBufferBounds, RunsLongerThanAChunkInPlaceAndThroughTheInputArray)
{
    RunLongRuns<Buffer8>();
    RunLongRuns<Buffer16>();
    RunLongRuns<BufferFloat>();
}

TEST(ConvertBufferBounds, PlaneCountsPastTheArraysAreRefusedWithoutOverflow)
{
    ExpectHugePlaneCountsRefused<Buffer8>();
    ExpectHugePlaneCountsRefused<Buffer16>();
    ExpectHugePlaneCountsRefused<BufferFloat>();
}
