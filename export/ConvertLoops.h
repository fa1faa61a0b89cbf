// The conversion of one chunk: on x86, a loop in SSE2 registers for each plane count that hosts
// send (RGB with three or four planes, gray with one or two), a gather for any other count, and
// pixel by pixel what is left at the end of a chunk. Written with SSE2 intrinsics, as the
// compilers turn only the three-plane RGB loop into vector code by themselves; the x64 and x86
// modules require SSE2. The ARM64 module converts pixel by pixel.
#ifndef LUMIVAST_CONVERT_LOOPS_H
#define LUMIVAST_CONVERT_LOOPS_H

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace convert_detail {

// All three modules run on processors that keep numbers least significant byte first: the
// file's order for floats, and the reverse of it for 16-bit samples.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the conversions assume a little-endian machine");

// A 16-bit value laid out most significant byte first.
inline uint16_t BigEndian16(uint16_t value)
{
    return static_cast<uint16_t>(value << 8 | value >> 8);
}

// 8 bits: v × 257, most significant byte first.
inline void StoreSample(uint16_t& target, uint8_t value)
{
    target = BigEndian16(static_cast<uint16_t>(value * 257u));
}

// 16 bits with full scale 32768, stretched to 65535, most significant byte first: the integer
// part of v × 65535 / 32768 = 2v − v / 32768, which is 2v − 1 for v from 1 to 32768, 0 for 0,
// and 65535 above full scale. These are exactly the values that the single-precision
// v / 32768 × 65535, cut toward zero, gives.
inline void StoreSample(uint16_t& target, uint16_t value)
{
    const uint16_t limited = value < 32768u ? value : 32768u;
    const uint16_t lower = limited != 0 ? 1 : 0;
    target = BigEndian16(static_cast<uint16_t>(limited + limited - lower));
}

// Floats pass unchanged, least significant byte first; moved as an integer, so that no
// floating-point register can touch a NaN's payload on the way.
inline void StoreSample(float& target, const float& value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    std::memcpy(&target, &bits, sizeof(bits));
}

template <typename TOut, typename TIn> void StoreRGBPixel(TOut* out, const TIn* in)
{
    for (size_t k = 0; k < 3; ++k) {
        StoreSample(out[k], in[k]);
    }
}

// One conversion per gray pixel, copied as bytes into the three samples.
template <typename TOut, typename TIn> void StoreGrayPixel(TOut* out, const TIn* in)
{
    TOut value;
    StoreSample(value, in[0]);
    for (size_t k = 0; k < 3; ++k) {
        std::memcpy(&out[k], &value, sizeof(TOut));
    }
}

#if defined(__SSE2__)

// Calls body(c) for c = 0, kBlock, 2 kBlock, ... while kBlock pixels and kSpare more are left;
// the pixels done.
template <size_t kBlock, size_t kSpare, typename Body> size_t ForBlocks(size_t pixels, Body body)
{
    size_t c = 0;
    for (; c + kBlock + kSpare <= pixels; c += kBlock) {
        body(c);
    }
    return c;
}

inline __m128i Load(const void* source)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(source));
}

inline void Store(void* target, __m128i value)
{
    _mm_storeu_si128(static_cast<__m128i*>(target), value);
}

// Eight 16-bit samples of the host's scale as the file stores them: v + (v − 1), both
// saturating, is 0 for 0, 2v − 1 up to 32768 and 65535 above; then the bytes exchanged.
inline __m128i Stretch16(__m128i value)
{
    __m128i stretched = _mm_adds_epu16(value, _mm_subs_epu16(value, _mm_set1_epi16(1)));
    return _mm_or_si128(_mm_slli_epi16(stretched, 8), _mm_srli_epi16(stretched, 8));
}

// 8-bit samples side by side with themselves are v × 257, whose two bytes are equal, so the
// byte order takes care of itself.
inline __m128i WidenLow8(__m128i value)
{
    return _mm_unpacklo_epi8(value, value);
}

inline __m128i WidenHigh8(__m128i value)
{
    return _mm_unpackhi_epi8(value, value);
}

// Two pixels of four 16-bit samples each, the second stored over the fourth sample of the
// first: R G B R G B and one sample left over.
inline void StoreTwoPixels16(uint16_t* out, __m128i pixels)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), pixels);
    _mm_storeh_pd(reinterpret_cast<double*>(out + 3), _mm_castsi128_pd(pixels));
}

// Eight gray samples of 16 bits, each three times: 24 output samples.
inline void StoreGray16x8(uint16_t* out, __m128i gray)
{
    Store(out, _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpacklo_epi64(gray, gray), _MM_SHUFFLE(1, 0, 0, 0)),
                                   _MM_SHUFFLE(2, 2, 1, 1)));
    Store(out + 8, _mm_shufflehi_epi16(_mm_shufflelo_epi16(gray, _MM_SHUFFLE(3, 3, 3, 2)), _MM_SHUFFLE(1, 0, 0, 0)));
    Store(out + 16, _mm_shufflehi_epi16(_mm_shufflelo_epi16(_mm_unpackhi_epi64(gray, gray), _MM_SHUFFLE(2, 2, 1, 1)),
                                        _MM_SHUFFLE(3, 3, 3, 2)));
}

// Four gray samples of 32 bits, each three times: 12 output samples.
inline void StoreGray32x4(float* out, __m128i gray)
{
    Store(out, _mm_shuffle_epi32(gray, _MM_SHUFFLE(1, 0, 0, 0)));
    Store(out + 4, _mm_shuffle_epi32(gray, _MM_SHUFFLE(2, 2, 1, 1)));
    Store(out + 8, _mm_shuffle_epi32(gray, _MM_SHUFFLE(3, 3, 3, 2)));
}

// The even 16-bit lanes of two vectors: the gray samples of eight gray-and-alpha pixels.
inline __m128i EvenLanes16(__m128i low, __m128i high)
{
    return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(low, 16), 16), _mm_srai_epi32(_mm_slli_epi32(high, 16), 16));
}

// RGB of three planes converts sample by sample: sixteen or eight pixels are three vectors of
// 16-bit output.
inline size_t StoreRGB3(uint16_t* out, const uint8_t* in, size_t pixels)
{
    return ForBlocks<16, 0>(pixels, [&](size_t c) {
        for (size_t k = 0; k < 3; ++k) {
            __m128i value = Load(in + 3 * c + 16 * k);
            Store(out + 3 * c + 16 * k, WidenLow8(value));
            Store(out + 3 * c + 16 * k + 8, WidenHigh8(value));
        }
    });
}

inline size_t StoreRGB3(uint16_t* out, const uint16_t* in, size_t pixels)
{
    return ForBlocks<8, 0>(pixels, [&](size_t c) {
        for (size_t k = 0; k < 3; ++k) {
            Store(out + 3 * c + 8 * k, Stretch16(Load(in + 3 * c + 8 * k)));
        }
    });
}

inline size_t StoreRGB3(float* out, const float* in, size_t pixels)
{
    std::memcpy(out, in, 3 * pixels * sizeof(float));
    return pixels;
}

// RGB of four planes. Each store also writes the first sample of the pixel after it, which
// the next store writes again; one pixel is always left for the end, so that nothing lands
// past the chunk's output.
inline size_t StoreRGB4(uint16_t* out, const uint8_t* in, size_t pixels)
{
    return ForBlocks<4, 1>(pixels, [&](size_t c) {
        __m128i value = Load(in + 4 * c);
        StoreTwoPixels16(out + 3 * c, WidenLow8(value));
        StoreTwoPixels16(out + 3 * c + 6, WidenHigh8(value));
    });
}

inline size_t StoreRGB4(uint16_t* out, const uint16_t* in, size_t pixels)
{
    return ForBlocks<2, 1>(pixels, [&](size_t c) { StoreTwoPixels16(out + 3 * c, Stretch16(Load(in + 4 * c))); });
}

// Four pixels of 32-bit samples into three vectors, shuffled as bits: no arithmetic touches
// them.
inline size_t StoreRGB4(float* out, const float* in, size_t pixels)
{
    return ForBlocks<4, 0>(pixels, [&](size_t c) {
        const __m128 p0 = _mm_castsi128_ps(Load(in + 4 * c));
        const __m128 p1 = _mm_castsi128_ps(Load(in + 4 * c + 4));
        const __m128 p2 = _mm_castsi128_ps(Load(in + 4 * c + 8));
        const __m128 p3 = _mm_castsi128_ps(Load(in + 4 * c + 12));
        const __m128 b0r1 = _mm_shuffle_ps(p0, p1, _MM_SHUFFLE(0, 0, 2, 2));
        const __m128 b2r3 = _mm_shuffle_ps(p2, p3, _MM_SHUFFLE(0, 0, 2, 2));
        Store(out + 3 * c, _mm_castps_si128(_mm_shuffle_ps(p0, b0r1, _MM_SHUFFLE(2, 0, 1, 0))));
        Store(out + 3 * c + 4, _mm_castps_si128(_mm_shuffle_ps(p1, p2, _MM_SHUFFLE(1, 0, 2, 1))));
        Store(out + 3 * c + 8, _mm_castps_si128(_mm_shuffle_ps(b2r3, p3, _MM_SHUFFLE(2, 1, 2, 0))));
    });
}

// The first four samples of one pixel of any plane count, converted and stored as above: the
// gather for plane counts other than three and four. A pixel of fewer than four planes (RGB
// claimed for one or two) reads on into the next pixel, as the pixel-by-pixel conversion does.
inline void StoreFour(uint16_t* out, const uint8_t* in)
{
    uint32_t samples;
    std::memcpy(&samples, in, sizeof(samples));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), WidenLow8(_mm_cvtsi32_si128(static_cast<int>(samples))));
}

inline void StoreFour(uint16_t* out, const uint16_t* in)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), Stretch16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in))));
}

inline void StoreFour(float* out, const float* in)
{
    Store(out, Load(in));
}

template <typename TOut, typename TIn> size_t StoreRGBGather(TOut* out, const TIn* in, size_t planes, size_t pixels)
{
    return ForBlocks<1, 1>(pixels, [&](size_t c) { StoreFour(out + 3 * c, in + planes * c); });
}

// Gray of one plane.
inline size_t StoreGray1(uint16_t* out, const uint8_t* in, size_t pixels)
{
    return ForBlocks<16, 0>(pixels, [&](size_t c) {
        __m128i value = Load(in + c);
        StoreGray16x8(out + 3 * c, WidenLow8(value));
        StoreGray16x8(out + 3 * c + 24, WidenHigh8(value));
    });
}

inline size_t StoreGray1(uint16_t* out, const uint16_t* in, size_t pixels)
{
    return ForBlocks<8, 0>(pixels, [&](size_t c) { StoreGray16x8(out + 3 * c, Stretch16(Load(in + c))); });
}

inline size_t StoreGray1(float* out, const float* in, size_t pixels)
{
    return ForBlocks<4, 0>(pixels, [&](size_t c) { StoreGray32x4(out + 3 * c, Load(in + c)); });
}

// Gray with one extra plane: the even samples.
inline size_t StoreGray2(uint16_t* out, const uint8_t* in, size_t pixels)
{
    return ForBlocks<8, 0>(pixels, [&](size_t c) {
        __m128i gray = _mm_and_si128(Load(in + 2 * c), _mm_set1_epi16(0xFF));
        StoreGray16x8(out + 3 * c, _mm_or_si128(gray, _mm_slli_epi16(gray, 8)));
    });
}

inline size_t StoreGray2(uint16_t* out, const uint16_t* in, size_t pixels)
{
    return ForBlocks<8, 0>(pixels, [&](size_t c) {
        StoreGray16x8(out + 3 * c, Stretch16(EvenLanes16(Load(in + 2 * c), Load(in + 2 * c + 8))));
    });
}

inline size_t StoreGray2(float* out, const float* in, size_t pixels)
{
    return ForBlocks<4, 0>(pixels, [&](size_t c) {
        __m128 low = _mm_castsi128_ps(Load(in + 2 * c));
        __m128 high = _mm_castsi128_ps(Load(in + 2 * c + 4));
        StoreGray32x4(out + 3 * c, _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0))));
    });
}

#endif

// Pixel c of the chunk takes input samples from c × planes on and gives output samples 3c to
// 3c + 2; the first three input samples of RGB, the first one three times of gray.
template <typename TOut, typename TIn> void ConvertRGB(TOut* out, const TIn* in, uint32_t planes, uint32_t pixels)
{
#if defined(__SSE2__)
    size_t c = planes == 3   ? StoreRGB3(out, in, pixels)
               : planes == 4 ? StoreRGB4(out, in, pixels)
                             : StoreRGBGather(out, in, planes, pixels);
#else
    size_t c = 0;
#endif
    for (; c < pixels; ++c) {
        StoreRGBPixel(out + 3 * c, in + planes * c);
    }
}

template <typename TOut, typename TIn> void ConvertGray(TOut* out, const TIn* in, uint32_t planes, uint32_t pixels)
{
#if defined(__SSE2__)
    size_t c = planes == 1 ? StoreGray1(out, in, pixels) : planes == 2 ? StoreGray2(out, in, pixels) : 0;
#else
    size_t c = 0;
#endif
    for (; c < pixels; ++c) {
        StoreGrayPixel(out + 3 * c, in + planes * c);
    }
}

} // namespace convert_detail

#endif
