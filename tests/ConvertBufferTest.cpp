// The conversion buffers on their own: counters, capacity, the conversion tables and the guards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "ExpectGuard.h"
#include "entry/Error.h"
#include "export/ConvertBuffer.h"

namespace {

using Buffer8 = CConvertBuffer<unsigned short, unsigned char>;
using Buffer16 = CConvertBuffer<unsigned short, unsigned short>;
using BufferFloat = CConvertBuffer<float, float>;

// Puts the buffer on the heap because the sample arrays are part of the object: a BufferFloat
// takes at least 240000 bytes. A failed Init is recorded but the buffer still comes back, so the
// caller's next lines then run on an invalid buffer.
template <typename B> std::unique_ptr<B> Make(ColorClass colorClass, uint32_t planes)
{
    auto buffer = std::make_unique<B>();
    EXPECT_TRUE(buffer->Init(colorClass, planes));
    return buffer;
}

// The converted bytes of the first pixels, as the file receives them.
template <typename B> std::vector<uint8_t> OutputBytes(B& buffer, uint32_t pixels)
{
    void* data = nullptr;
    uint32_t bytes = 0;
    // GetOutput points into the buffer's own output array, so the bytes are copied into a vector
    // that stays valid after the next Init, Convert or Reset.
    EXPECT_TRUE(buffer.GetOutput(&data, &bytes, pixels));
    const auto* first = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(first, first + bytes);
}

// Runs the steps in the order the buffer needs: SetInput, Convert, GetOutput. The byte count
// offered is that of the whole vector, which may be more than the pixels need.
template <typename B, typename T> std::vector<uint8_t> ConvertPixels(B& buffer, const std::vector<T>& samples,
                                                                    uint32_t pixels)
{
    EXPECT_TRUE(buffer.SetInput(samples.data(), static_cast<uint32_t>(samples.size() * sizeof(T)), pixels));
    EXPECT_TRUE(buffer.Convert(pixels));
    return OutputBytes(buffer, pixels);
}

// Gives the bit pattern, because comparing floats by value would find a NaN unequal to itself and
// could not tell negative zero from zero.
uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

template <typename B> void ExpectAllZero(const B& buffer)
{
    EXPECT_EQ(buffer.planeCount, 0u);
    EXPECT_EQ(buffer.capacity, 0u);
    EXPECT_EQ(buffer.inputPixelBytes, 0u);
    EXPECT_EQ(buffer.outputPixelBytes, 0u);
    EXPECT_EQ(buffer.inputBytes, 0u);
    EXPECT_EQ(buffer.outputBytes, 0u);
    EXPECT_EQ(buffer.colorClass, 0);
    EXPECT_FALSE(buffer.IsValid());
    for (uint32_t i = 0; i < kConvertArraySamples; ++i) {
        // ASSERT ends the loop at the first sample that isn't zero, so a bad array gives one
        // message instead of up to 30000. It leaves only this helper; the calling test goes on.
        ASSERT_EQ(buffer.input[i], 0) << i;
        ASSERT_EQ(buffer.output[i], 0) << i;
    }
}

} // namespace

TEST(ConvertBuffer, MembersAreInTheGivenOrderWithInlineArrays)
{
    auto buffer = std::make_unique<Buffer8>();
    const Buffer8& b = *buffer;
    // Byte distance of a member from the start of the object, so the comparisons below check the
    // order of declaration in memory.
    auto at = [&](const void* member) { return static_cast<const char*>(member) - reinterpret_cast<const char*>(&b); };
    EXPECT_LT(at(&b.planeCount), at(&b.capacity));
    EXPECT_LT(at(&b.capacity), at(&b.inputPixelBytes));
    EXPECT_LT(at(&b.inputPixelBytes), at(&b.outputPixelBytes));
    EXPECT_LT(at(&b.outputPixelBytes), at(&b.inputBytes));
    EXPECT_LT(at(&b.inputBytes), at(&b.outputBytes));
    EXPECT_LT(at(&b.outputBytes), at(&b.colorClass));
    EXPECT_LT(at(&b.colorClass), at(b.input));
    EXPECT_LT(at(b.input), at(b.output));
    // The first template argument is the output sample and the second the input sample, so Buffer8
    // holds 30000 one-byte inputs and 30000 two-byte outputs. The bound is a minimum, since the
    // counters come on top.
    EXPECT_GE(sizeof(Buffer8), 30000u * 1 + 30000u * 2);
    EXPECT_GE(sizeof(Buffer16), 30000u * 2 + 30000u * 2);
    EXPECT_GE(sizeof(BufferFloat), 30000u * 4 + 30000u * 4);
}

TEST(ConvertBuffer, ConstructionLeavesEverythingZeroAndInvalid)
{
    ExpectAllZero(*std::make_unique<Buffer8>());
    ExpectAllZero(*std::make_unique<Buffer16>());
    ExpectAllZero(*std::make_unique<BufferFloat>());
}

TEST(ConvertBuffer, InitSetsTheCountersOfEachInstantiation)
{
    auto b8 = Make<Buffer8>(kColorRGB, 3);
    EXPECT_EQ(b8->planeCount, 3u);
    // Three planes in and three samples out both allow 30000 / 3 = 10000 pixels.
    EXPECT_EQ(b8->capacity, 10000u);
    EXPECT_EQ(b8->inputBytes, 30000u);
    EXPECT_EQ(b8->outputBytes, 60000u);
    EXPECT_EQ(b8->inputPixelBytes, 3u);
    EXPECT_EQ(b8->outputPixelBytes, 6u);
    EXPECT_EQ(b8->colorClass, kColorRGB);
    EXPECT_TRUE(b8->IsValid());

    auto b16 = Make<Buffer16>(kColorGray, 2);
    EXPECT_EQ(b16->planeCount, 2u);
    EXPECT_EQ(b16->capacity, 10000u);
    // The byte counters give the size of the whole array, not of a full chunk: 10000 pixels of 4
    // bytes would be only 40000.
    EXPECT_EQ(b16->inputBytes, 60000u);
    EXPECT_EQ(b16->outputBytes, 60000u);
    EXPECT_EQ(b16->inputPixelBytes, 4u);
    // A gray pixel leaves as three 16-bit samples, so it takes 6 bytes whatever its plane count.
    EXPECT_EQ(b16->outputPixelBytes, 6u);
    EXPECT_EQ(b16->colorClass, kColorGray);

    auto bf = Make<BufferFloat>(kColorRGB, 4);
    EXPECT_EQ(bf->planeCount, 4u);
    EXPECT_EQ(bf->capacity, 7500u);
    EXPECT_EQ(bf->inputBytes, 120000u);
    // Here too the whole array counts: 7500 pixels of 12 bytes would be 90000.
    EXPECT_EQ(bf->outputBytes, 120000u);
    EXPECT_EQ(bf->inputPixelBytes, 16u);
    EXPECT_EQ(bf->outputPixelBytes, 12u);
}

TEST(ConvertBuffer, CapacityFollowsThePlaneCount)
{
    struct Row {
        uint32_t planes;
        uint32_t capacity;
    };
    // The capacity is the smaller of 30000 / 3 and 30000 / planes, rounded down. One and two
    // planes are held to 10000 by the output; seven planes give 4285, which uses 29995 input
    // samples; from 15001 planes on, one pixel is left.
    for (Row row : {Row{1, 10000}, Row{2, 10000}, Row{3, 10000}, Row{4, 7500}, Row{5, 6000}, Row{6, 5000},
                    Row{7, 4285}, Row{16, 1875}, Row{29999, 1}, Row{30000, 1}}) {
        auto buffer = Make<Buffer8>(kColorRGB, row.planes);
        EXPECT_EQ(buffer->GetCapacity(), row.capacity) << row.planes;
        // The same capacity is expected for another sample size and colour class, because it is
        // counted in samples and not in bytes.
        auto floats = Make<BufferFloat>(kColorGray, row.planes);
        EXPECT_EQ(floats->GetCapacity(), row.capacity) << row.planes;
        // A full chunk stays inside both arrays.
        EXPECT_LE(row.capacity * row.planes, 30000u);
        EXPECT_LE(row.capacity * 3, 30000u);
    }
}

TEST(ConvertBuffer, MoreThan30000PlanesIsRefused)
{
    auto buffer = std::make_unique<Buffer16>();
    // With 30001 planes not even one pixel would fit, and the capacity would be 0. Init reports
    // this by returning false, where a zero plane count or kColorNone throws.
    EXPECT_FALSE(buffer->Init(kColorRGB, 30001));
    EXPECT_FALSE(buffer->IsValid());
    EXPECT_FALSE(buffer->Init(kColorRGB, 0xFFFFFFFFu)); // a negative plane count, widened
    EXPECT_FALSE(buffer->IsValid());
    // A refused Init leaves the buffer as unusable as one that was never initialised.
    ExpectGuard([&] { buffer->GetCapacity(); });
}

TEST(ConvertBuffer, InitGuards)
{
    auto buffer = std::make_unique<Buffer8>();
    ExpectGuard([&] { buffer->Init(kColorRGB, 0); });
    ExpectGuard([&] { buffer->Init(kColorNone, 3); });
    ExpectGuard([&] { buffer->Init(kColorNone, 0); });
    // The guards throw before the buffer becomes valid, so a caller that catches the error can't
    // go on to use it.
    EXPECT_FALSE(buffer->IsValid());
}

TEST(ConvertBuffer, InitStartsFromClear)
{
    auto buffer = Make<Buffer8>(kColorRGB, 3);
    std::vector<uint8_t> pixel = {1, 2, 3};
    ConvertPixels(*buffer, pixel, 1);
    // Makes sure there is something to clear: sample 1 converts to 257, so the zero found after
    // the second Init must come from Init itself.
    ASSERT_NE(buffer->output[0], 0);
    EXPECT_TRUE(buffer->Init(kColorGray, 1));
    EXPECT_EQ(buffer->input[0], 0);
    EXPECT_EQ(buffer->output[0], 0);
    EXPECT_EQ(buffer->colorClass, kColorGray);
    EXPECT_EQ(buffer->inputPixelBytes, 1u);
}

TEST(ConvertBuffer, UseBeforeInitOrAfterResetThrows)
{
    std::vector<uint8_t> source(30, 7);
    void* data = nullptr;
    uint32_t bytes = 0;
    auto buffer = std::make_unique<Buffer8>();
    // The first pass meets a buffer fresh from its constructor, the second one that has been used
    // and Reset; both must refuse the same calls and accept a new Init.
    for (int pass = 0; pass < 2; ++pass) {
        ExpectGuard([&] { buffer->GetCapacity(); });
        ExpectGuard([&] { buffer->SetInput(source.data(), 30, 1); });
        ExpectGuard([&] { buffer->Convert(1); });
        ExpectGuard([&] { buffer->GetOutput(&data, &bytes, 1); });
        ASSERT_TRUE(buffer->Init(kColorRGB, 3));
        // The source holds 30 bytes, but one pixel of three planes takes just the first 3.
        ConvertPixels(*buffer, source, 1);
        buffer->Reset();
        ExpectAllZero(*buffer);
    }
    // These variables were passed only to the GetOutput calls that threw, so the guard must act
    // before either one is written.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(bytes, 0u);
}

TEST(ConvertBuffer, EightBitSamplesAreTimes257MostSignificantByteFirst)
{
    // Times 257 repeats the byte in both halves, since v * 257 = v * 256 + v. So 128 becomes
    // 0x8080 and 255 becomes exactly 65535.
    for (int v = 0; v < 256; ++v) {
        uint16_t stored = Buffer8::ConvertSample(static_cast<uint8_t>(v));
        uint8_t bytes[2];
        std::memcpy(bytes, &stored, 2);
        // The value is put together from the bytes in memory, first byte high, so the check holds
        // whatever byte order the machine uses for a uint16_t.
        unsigned value = bytes[0] * 256u + bytes[1];
        ASSERT_EQ(value, v * 257u) << v;
    }
    auto buffer = Make<Buffer8>(kColorRGB, 3);
    std::vector<uint8_t> pixel = {255, 128, 0};
    EXPECT_EQ(ConvertPixels(*buffer, pixel, 1), (std::vector<uint8_t>{0xFF, 0xFF, 0x80, 0x80, 0x00, 0x00}));
}

TEST(ConvertBuffer, SixteenBitSamplesAreStretchedFromFullScale32768)
{
    for (uint32_t v = 0; v <= 65535; ++v) {
        uint16_t stored = Buffer16::ConvertSample(static_cast<uint16_t>(v));
        uint8_t bytes[2];
        std::memcpy(bytes, &stored, 2);
        uint32_t value = bytes[0] * 256u + bytes[1];
        // The quotient is cut, not rounded: 1 gives 1 (from 1.99997), 16384 gives 32767 and 32767
        // gives 65533. 32768 reaches 65535 exactly, and whatever lies above it is held there,
        // since the formula would leave the 16-bit range.
        uint32_t expected = v <= 32768 ? static_cast<uint32_t>(uint64_t{v} * 65535 / 32768) : 65535u;
        ASSERT_EQ(value, expected) << v;
    }
    auto buffer = Make<Buffer16>(kColorRGB, 3);
    std::vector<uint16_t> samples = {0, 1, 2, 16384, 32767, 32768, 40000, 65535, 0};
    EXPECT_EQ(ConvertPixels(*buffer, samples, 3),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x01, 0x00, 0x03, 0x7F, 0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF,
                                    0xFF, 0xFF, 0xFF, 0x00, 0x00}));
}

TEST(ConvertBuffer, FloatSamplesPassUnchangedLeastSignificantByteFirst)
{
    const std::vector<uint32_t> bits = {
        FloatBits(1.5f), FloatBits(-0.25f), FloatBits(1000.0f), FloatBits(std::numeric_limits<float>::infinity()),
        FloatBits(-std::numeric_limits<float>::infinity()),
        0x7FC00000u, // quiet NaN
        0x7FA00001u, // signalling NaN with a payload
        0xFFC12345u, // negative quiet NaN with a payload
        0x00000001u, // smallest subnormal
        0x80000000u, // negative zero
        FloatBits(0.0f), FloatBits(2.0f)};
    // The samples are laid out from their bits: a float value passed around on a 32-bit x87
    // machine would lose the signalling NaN before the buffer ever saw it.
    std::vector<float> samples(bits.size());
    // memcpy carries the bits over without any float load or store that could quiet a NaN.
    std::memcpy(samples.data(), bits.data(), bits.size() * sizeof(uint32_t));
    auto buffer = Make<BufferFloat>(kColorRGB, 3);
    std::vector<uint8_t> out = ConvertPixels(*buffer, samples, 4);
    ASSERT_EQ(out.size(), 48u);
    for (size_t i = 0; i < bits.size(); ++i) {
        // Puts the value together with the least significant byte first. The last byte is widened
        // to unsigned before the shift, because 0x80 and above shifted by 24 would not fit in a
        // signed int.
        uint32_t value = out[4 * i] | out[4 * i + 1] << 8 | out[4 * i + 2] << 16 | uint32_t{out[4 * i + 3]} << 24;
        EXPECT_EQ(value, bits[i]) << i;
    }
    EXPECT_EQ(BufferFloat::ConvertSample(1.5f), 1.5f);
    EXPECT_EQ(BufferFloat::ConvertSample(-0.25f), -0.25f);
    EXPECT_EQ(BufferFloat::ConvertSample(1000.0f), 1000.0f);
    EXPECT_TRUE(std::isnan(BufferFloat::ConvertSample(std::numeric_limits<float>::quiet_NaN())));
}

TEST(ConvertBuffer, GrayIsWrittenThreeTimesAndTransparencyDropped)
{
    auto b8 = Make<Buffer8>(kColorGray, 2);
    std::vector<uint8_t> pixel = {10, 200};
    // The gray value 10 becomes 0x0A0A three times; the second plane's 200, which would be 0xC8C8,
    // must not appear.
    EXPECT_EQ(ConvertPixels(*b8, pixel, 1), (std::vector<uint8_t>{0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A}));

    auto b16 = Make<Buffer16>(kColorGray, 1);
    std::vector<uint16_t> grays = {2, 40000};
    // Gray 2 becomes 3, and 40000 is above full scale and becomes 0xFFFF; each is repeated before
    // the next pixel starts.
    EXPECT_EQ(ConvertPixels(*b16, grays, 2),
              (std::vector<uint8_t>{0x00, 0x03, 0x00, 0x03, 0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    auto bf = Make<BufferFloat>(kColorGray, 2);
    std::vector<float> floats = {-0.25f, 9.0f, 0.0f, 9.0f};
    const uint32_t signalling = 0x7FA00001u;
    // Replaces the second pixel's gray with a signalling NaN. The 9.0 samples are the transparency
    // plane and must not reach the output.
    std::memcpy(&floats[2], &signalling, sizeof(signalling));
    std::vector<uint8_t> out = ConvertPixels(*bf, floats, 2);
    ASSERT_EQ(out.size(), 24u);
    for (int k = 0; k < 3; ++k) {
        uint32_t first;
        uint32_t second;
        std::memcpy(&first, &out[4 * k], 4);
        // The second pixel starts at byte 12, after three floats of 4 bytes.
        std::memcpy(&second, &out[12 + 4 * k], 4);
        EXPECT_EQ(first, FloatBits(-0.25f));
        EXPECT_EQ(second, 0x7FA00001u);
    }
}

TEST(ConvertBuffer, FullChunkOfRGBWithTransparencyUsesTheWholeInput)
{
    auto buffer = Make<Buffer8>(kColorRGB, 4);
    ASSERT_EQ(buffer->GetCapacity(), 7500u);
    std::vector<uint8_t> samples(30000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The colour samples of pixel p are (p + k) % 200, so neighbouring planes and neighbouring
        // pixels differ and a read that is one sample off shows up.
        samples[i] = static_cast<uint8_t>(i % 4 == 3 ? 0xAA : (i / 4 + i % 4) % 200);
    }
    ASSERT_TRUE(buffer->SetInput(samples.data(), 30000, 7500));
    // SetInput keeps the transparency plane; it is dropped later, when Convert steps four samples
    // in for three out.
    EXPECT_EQ(std::memcmp(buffer->input, samples.data(), 30000), 0);
    ASSERT_TRUE(buffer->Convert(7500));
    for (uint32_t p = 0; p < 7500; ++p) {
        for (uint32_t k = 0; k < 3; ++k) {
            ASSERT_EQ(buffer->output[3 * p + k], Buffer8::ConvertSample(samples[4 * p + k])) << p;
        }
    }
    // 7500 pixels fill 3 * 7500 = 22500 output samples; the rest must still hold the zeros from
    // Init.
    for (uint32_t i = 22500; i < 30000; ++i) {
        ASSERT_EQ(buffer->output[i], 0) << i;
    }
    void* data = nullptr;
    uint32_t bytes = 0;
    ASSERT_TRUE(buffer->GetOutput(&data, &bytes, 7500));
    EXPECT_EQ(data, static_cast<void*>(buffer->output));
    // The size returned is that of the converted pixels, 7500 * 6, not the 60000 bytes of the
    // array.
    EXPECT_EQ(bytes, 45000u);
}

namespace {

// Samples of every bit pattern: 16-bit values above full scale, and floats that are NaNs of
// any payload, infinities and subnormals.
template <typename T> std::vector<T> RandomSamples(size_t count, uint32_t seed)
{
    std::vector<uint8_t> bytes(count * sizeof(T));
    for (uint8_t& byte : bytes) {
        // A linear congruential generator that wraps at 32 bits. The top byte is taken because the
        // low bits of such a generator repeat after short periods. With a fixed seed, a failing
        // case comes back the same on the next run.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    std::vector<T> samples(count);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

// Convert of a chunk against ConvertRGBPixel or ConvertGrayPixel called for each pixel, on
// outputs that start with the same filler: the converted samples are the same, and nothing
// past the chunk is written.
template <typename B> void ExpectConvertLikePixelByPixel(ColorClass colorClass, uint32_t planes, uint32_t pixels)
{
    using Sample = typename std::remove_reference<decltype(B::input[0])>::type;
    auto converted = Make<B>(colorClass, planes);
    auto byPixel = Make<B>(colorClass, planes);
    // The seed depends on both pixels and planes, so different chunk shapes generally get
    // different samples while each case stays repeatable.
    std::vector<Sample> samples = RandomSamples<Sample>(size_t{pixels} * planes, pixels * 31 + planes);
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * sizeof(Sample));
    ASSERT_TRUE(converted->SetInput(samples.data(), bytes, pixels));
    ASSERT_TRUE(byPixel->SetInput(samples.data(), bytes, pixels));
    // Replaces the zeros left by Init, so that a zero written past the chunk would differ from
    // what surrounds it. It must come after Make, since Init clears the array.
    std::memset(converted->output, 0xA5, sizeof(converted->output));
    std::memset(byPixel->output, 0xA5, sizeof(byPixel->output));
    ASSERT_TRUE(converted->Convert(pixels));
    for (uint32_t c = 0; c < pixels; ++c) {
        if (colorClass == kColorRGB) {
            // Both arguments are sample indexes, not bytes or pixels: with 4 planes, pixel 2 is
            // read from sample 8 and written to sample 6.
            byPixel->ConvertRGBPixel(3 * c, c * planes);
        } else {
            byPixel->ConvertGrayPixel(3 * c, c * planes);
        }
    }
    for (uint32_t i = 0; i < kConvertArraySamples; ++i) {
        ASSERT_EQ(0, std::memcmp(&converted->output[i], &byPixel->output[i], sizeof(Sample)))
            << (colorClass == kColorRGB ? "RGB" : "gray") << ", " << planes << " planes, " << pixels << " pixels: sample "
            << i << " of pixel " << i / 3;
    }
}

template <typename B> void ExpectEveryChunkLikePixelByPixel()
{
    for (ColorClass colorClass : {kColorRGB, kColorGray}) {
        for (uint32_t planes : {1u, 2u, 3u, 4u, 5u, 7u}) {
            const uint32_t capacity = B::CapacityFor(planes);
            // Lengths on both sides of 4, 8, 16 and 32 leave different remainders behind a vector
            // loop, and the last two reach the end of the arrays. 1001 always fits, as the
            // smallest capacity here is 4285, for seven planes.
            for (uint32_t pixels : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 33u, 1001u, capacity - 1, capacity}) {
                ExpectConvertLikePixelByPixel<B>(colorClass, planes, pixels);
            }
        }
    }
}

} // namespace

// The vector loops of each plane count, and the pixels they leave at a chunk's end, against
// the pixel-by-pixel conversion; RGB with one or two planes too, which reads on into the next
// pixels as the pixel-by-pixel conversion does.
TEST(ConvertBuffer, ChunksOfEveryLengthConvertAsPixelByPixel)
{
    ExpectEveryChunkLikePixelByPixel<Buffer8>();
    ExpectEveryChunkLikePixelByPixel<Buffer16>();
    ExpectEveryChunkLikePixelByPixel<BufferFloat>();
}

TEST(ConvertBuffer, FullChunkOfEachKindStaysInsideTheArrays)
{
    auto b16 = Make<Buffer16>(kColorRGB, 3);
    // 32768 is full scale, so each output sample becomes 0xFFFF, including the last one, at 3 *
    // 9999 + 2 = 29999.
    std::vector<uint16_t> samples(30000, 32768);
    EXPECT_TRUE(b16->SetInput(samples.data(), 60000, 10000));
    EXPECT_TRUE(b16->Convert(10000));
    void* data = nullptr;
    uint32_t bytes = 0;
    EXPECT_TRUE(b16->GetOutput(&data, &bytes, 10000));
    EXPECT_EQ(bytes, 60000u);
    EXPECT_EQ(b16->output[29999], 0xFFFF);

    // One gray plane fills just a third of the input array, yet the tripled output fills its array
    // to the last float.
    auto gray = Make<BufferFloat>(kColorGray, 1);
    std::vector<float> floats(10000, 0.5f);
    EXPECT_TRUE(gray->SetInput(floats.data(), 40000, 10000));
    EXPECT_TRUE(gray->Convert(10000));
    EXPECT_TRUE(gray->GetOutput(&data, &bytes, 10000));
    EXPECT_EQ(bytes, 120000u);
    EXPECT_EQ(gray->output[29999], 0.5f);
}

TEST(ConvertBuffer, SetInputOneByteShortCopiesNothing)
{
    auto buffer = Make<Buffer16>(kColorRGB, 4);
    std::vector<uint16_t> first(8, 0x1111);
    ASSERT_TRUE(buffer->SetInput(first.data(), 16, 2));
    std::vector<uint16_t> second(8, 0x2222);
    // Two pixels of four 16-bit planes need 16 bytes. With 15 the call must fail before it copies,
    // so the first samples stay whole.
    EXPECT_FALSE(buffer->SetInput(second.data(), 15, 2));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(buffer->input[i], 0x1111);
    }
    // More than needed is fine; only the needed bytes are taken.
    EXPECT_TRUE(buffer->SetInput(second.data(), 0xFFFFFFFFu, 1));
    // One pixel is 4 samples: index 3 is the last one replaced and index 4 still belongs to the
    // first call.
    EXPECT_EQ(buffer->input[3], 0x2222);
    EXPECT_EQ(buffer->input[4], 0x1111);
}

TEST(ConvertBuffer, SetInputGuards)
{
    auto buffer = Make<Buffer8>(kColorRGB, 3);
    std::vector<uint8_t> source(30003, 1);
    ExpectGuard([&] { buffer->SetInput(nullptr, 3, 1); });
    ExpectGuard([&] { buffer->SetInput(source.data(), 0, 1); });
    ExpectGuard([&] { buffer->SetInput(source.data(), 3, 0); });
    // The source is long enough for 10001 pixels, so it is the capacity of 10000 that makes this
    // throw.
    ExpectGuard([&] { buffer->SetInput(source.data(), 30003, 10001); });
    EXPECT_TRUE(buffer->SetInput(source.data(), 30003, 10000));
}

TEST(ConvertBuffer, ConvertAndGetOutputGuards)
{
    auto buffer = Make<Buffer8>(kColorGray, 1);
    void* data = nullptr;
    uint32_t bytes = 0;
    // One past the buffer's own capacity, as the buffer reports it: with the count as a
    // constant the compiler would also build the loop for 10001 pixels, past the arrays.
    const uint32_t pastCapacity = buffer->GetCapacity() + 1;
    ExpectGuard([&] { buffer->Convert(0); });
    ExpectGuard([&] { buffer->Convert(pastCapacity); });
    ExpectGuard([&] { buffer->GetOutput(nullptr, &bytes, 1); });
    ExpectGuard([&] { buffer->GetOutput(&data, nullptr, 1); });
    ExpectGuard([&] { buffer->GetOutput(&data, &bytes, 0); });
    ExpectGuard([&] { buffer->GetOutput(&data, &bytes, 10001); });
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(bytes, 0u);
    // No SetInput came before: Convert doesn't ask for one and works on the zeros that Init left.
    EXPECT_TRUE(buffer->Convert(10000));
    EXPECT_TRUE(buffer->GetOutput(&data, &bytes, 10000));
    EXPECT_EQ(bytes, 60000u);
}

TEST(ConvertBuffer, ConvertRefusesAColorClassOtherThanRGBOrGray)
{
    // Init takes a class it doesn't know, as long as it isn't kColorNone. The refusal comes from
    // Convert, as false and not as an exception, with the output untouched.
    auto buffer = Make<Buffer8>(3, 3);
    std::vector<uint8_t> pixel = {9, 9, 9};
    EXPECT_TRUE(buffer->SetInput(pixel.data(), 3, 1));
    EXPECT_FALSE(buffer->Convert(1));
    EXPECT_EQ(buffer->output[0], 0);
    auto negative = Make<BufferFloat>(-1, 1);
    EXPECT_FALSE(negative->Convert(1));
}

TEST(ConvertBuffer, PixelIndexGuards)
{
    auto buffer = Make<Buffer8>(kColorRGB, 3);
    // The highest indexes allowed: an RGB pixel reads and writes three samples, so 29997 ends at
    // 29999, the last of the array.
    buffer->ConvertRGBPixel(29997, 29997);
    ExpectGuard([&] { buffer->ConvertRGBPixel(29998, 0); });
    ExpectGuard([&] { buffer->ConvertRGBPixel(0, 29998); });
    // Gray reads a single sample, so its input index may go up to 29999, while its output still
    // needs room for three.
    buffer->ConvertGrayPixel(29997, 29999);
    ExpectGuard([&] { buffer->ConvertGrayPixel(29998, 0); });
    ExpectGuard([&] { buffer->ConvertGrayPixel(0, 30000); });
}

TEST(ConvertBuffer, DestroyedThroughTheInterface)
{
    IConvertBuffer* buffer = new BufferFloat;
    EXPECT_TRUE(buffer->Init(kColorRGB, 3));
    EXPECT_EQ(buffer->GetCapacity(), 10000u);
    // Deleting through the interface pointer is defined only because the interface's destructor is
    // virtual.
    delete buffer;
}
