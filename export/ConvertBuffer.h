// Conversion buffers: one chunk of host pixels in, three file samples per pixel out.
#ifndef LUMIVAST_CONVERT_BUFFER_H
#define LUMIVAST_CONVERT_BUFFER_H

#include <cstdint>
#include <cstring>

#include "entry/Error.h"
#include "export/ImageKind.h"

class IConvertBuffer {
public:
    virtual ~IConvertBuffer() {}
    virtual bool Init(ColorClass colorClass, uint32_t planeCount) = 0;
    virtual void Reset() = 0;
    virtual uint32_t GetCapacity() = 0;
    virtual bool SetInput(const void* source, uint32_t sourceBytes, uint32_t pixelCount) = 0;
    virtual bool Convert(uint32_t pixelCount) = 0;
    virtual bool GetOutput(void** outData, uint32_t* outBytes, uint32_t pixelCount) = 0;
};

// Elements of each of the two inline arrays, and the most pixels of one chunk.
constexpr uint32_t kConvertArraySamples = 30000;
constexpr uint32_t kConvertMaxPixels = 10000;
constexpr uint32_t kOutputSamplesPerPixel = 3;

template <typename TOut, typename TIn> class CConvertBuffer : public IConvertBuffer {
public:
    uint32_t planeCount;
    uint32_t capacity;
    uint32_t inputPixelBytes;
    uint32_t outputPixelBytes;
    uint32_t inputBytes;
    uint32_t outputBytes;
    ColorClass colorClass;
    TIn input[kConvertArraySamples];
    TOut output[kConvertArraySamples];

    CConvertBuffer() { Clear(); }
    ~CConvertBuffer() override { Reset(); }
    CConvertBuffer(const CConvertBuffer&) = delete;
    CConvertBuffer& operator=(const CConvertBuffer&) = delete;

    bool Init(ColorClass newColorClass, uint32_t newPlaneCount) override
    {
        ThrowIf(newColorClass == kColorNone);
        ThrowIf(newPlaneCount == 0);
        Clear();
        colorClass = newColorClass;
        planeCount = newPlaneCount;
        capacity = CapacityFor(planeCount);
        if (capacity == 0) {
            return false;
        }
        inputBytes = kConvertArraySamples * sizeof(TIn);
        inputPixelBytes = planeCount * sizeof(TIn);
        outputBytes = kConvertArraySamples * sizeof(TOut);
        outputPixelBytes = kOutputSamplesPerPixel * sizeof(TOut);
        return true;
    }

    void Reset() override { Clear(); }

    uint32_t GetCapacity() override
    {
        ThrowIf(!IsValid());
        return capacity;
    }

    bool SetInput(const void* source, uint32_t sourceBytes, uint32_t pixelCount) override
    {
        ThrowIfNull(source);
        ThrowIf(sourceBytes == 0);
        ThrowIfBadCount(pixelCount);
        uint32_t needed = pixelCount * inputPixelBytes;
        if (needed > inputBytes || needed > sourceBytes) {
            return false;
        }
        std::memcpy(input, source, needed);
        return true;
    }

    // A count within the capacity keeps every index of the chunk inside both arrays, so the
    // pixels themselves are converted without the per-pixel guards.
    bool Convert(uint32_t pixelCount) override
    {
        ThrowIfBadCount(pixelCount);
        if (colorClass == kColorRGB) {
            if (planeCount == 3) {
                StoreRGBPixels<3>(pixelCount);
            } else {
                StoreRGBPixels<0>(pixelCount);
            }
            return true;
        }
        if (colorClass == kColorGray) {
            StoreGrayPixels(pixelCount);
            return true;
        }
        return false;
    }

    bool GetOutput(void** outData, uint32_t* outBytes, uint32_t pixelCount) override
    {
        ThrowIfNull(outData);
        ThrowIfNull(outBytes);
        ThrowIfBadCount(pixelCount);
        uint32_t size = pixelCount * outputPixelBytes;
        if (size > outputBytes) {
            return false;
        }
        *outData = output;
        *outBytes = size;
        return true;
    }

    void Clear()
    {
        planeCount = 0;
        capacity = 0;
        inputPixelBytes = 0;
        outputPixelBytes = 0;
        inputBytes = 0;
        outputBytes = 0;
        colorClass = kColorNone;
        std::memset(input, 0, sizeof(input));
        std::memset(output, 0, sizeof(output));
    }

    bool IsValid() const
    {
        return planeCount != 0 && capacity != 0 && inputPixelBytes != 0 && outputPixelBytes != 0 &&
               inputBytes != 0 && outputBytes != 0 && colorClass != 0;
    }

    void ConvertRGBPixel(uint32_t outIndex, uint32_t inIndex)
    {
        ThrowIf(outIndex > kConvertArraySamples - 3);
        ThrowIf(inIndex > kConvertArraySamples - 3);
        StoreRGBPixel(outIndex, inIndex);
    }

    void ConvertGrayPixel(uint32_t outIndex, uint32_t inIndex)
    {
        ThrowIf(outIndex > kConvertArraySamples - 3);
        ThrowIf(inIndex > kConvertArraySamples - 1);
        StoreGrayPixel(outIndex, inIndex);
    }

    // One input sample as it is stored in the output array (the file's byte order).
    static TOut ConvertSample(TIn value);

    // The smaller of 10000 and 30000 / max(planeCount, 3): 0 for more than 30000 planes.
    static uint32_t CapacityFor(uint32_t planes)
    {
        uint32_t perPixel = planes > kOutputSamplesPerPixel ? planes : kOutputSamplesPerPixel;
        uint32_t fitting = kConvertArraySamples / perPixel;
        return fitting < kConvertMaxPixels ? fitting : kConvertMaxPixels;
    }

private:
    // The RGB loop for three planes has the count built in, which lets the compiler turn it
    // into vector code; a count of 0 stands for any other plane count.
    template <uint32_t kPlanes> void StoreRGBPixels(uint32_t pixelCount)
    {
        const size_t planes = kPlanes != 0 ? kPlanes : planeCount;
        for (size_t c = 0; c < pixelCount; ++c) {
            StoreRGBPixel(kOutputSamplesPerPixel * c, c * planes);
        }
    }

    void StoreGrayPixels(uint32_t pixelCount)
    {
        for (size_t c = 0; c < pixelCount; ++c) {
            StoreGrayPixel(kOutputSamplesPerPixel * c, c * planeCount);
        }
    }

    void StoreRGBPixel(size_t outIndex, size_t inIndex)
    {
        for (size_t k = 0; k < kOutputSamplesPerPixel; ++k) {
            StoreSample(output[outIndex + k], input[inIndex + k]);
        }
    }

    // One conversion per gray pixel, copied as bytes into the three samples.
    void StoreGrayPixel(size_t outIndex, size_t inIndex)
    {
        TOut value;
        StoreSample(value, input[inIndex]);
        for (size_t k = 0; k < kOutputSamplesPerPixel; ++k) {
            std::memcpy(&output[outIndex + k], &value, sizeof(TOut));
        }
    }

    void ThrowIfBadCount(uint32_t pixelCount) const
    {
        ThrowIf(pixelCount == 0 || pixelCount > capacity);
        ThrowIf(!IsValid());
    }

    // Stores ConvertSample(value) into target; the float variant moves bits only, so that no
    // floating-point register can touch a NaN's payload on the way.
    static void StoreSample(TOut& target, const TIn& value);
};

namespace convert_detail {

// The machine's byte order, known to the compilers that build this code.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// A 16-bit value laid out most significant byte first, whatever the machine's order.
inline uint16_t BigEndian16(uint16_t value)
{
    return kLittleEndian ? static_cast<uint16_t>(value << 8 | value >> 8) : value;
}

// The bits of a 32-bit float laid out least significant byte first, whatever the machine's
// order; moved as an integer, so that no floating-point register touches them.
inline void LittleEndian32(void* target, const void* source)
{
    uint32_t bits;
    std::memcpy(&bits, source, sizeof(bits));
    if (!kLittleEndian) {
        bits = bits >> 24 | (bits >> 8 & 0xFF00u) | (bits << 8 & 0xFF0000u) | bits << 24;
    }
    std::memcpy(target, &bits, sizeof(bits));
}

} // namespace convert_detail

// 8 bits: v × 257, most significant byte first.
template <> inline uint16_t CConvertBuffer<uint16_t, uint8_t>::ConvertSample(uint8_t value)
{
    return convert_detail::BigEndian16(static_cast<uint16_t>(value * 257u));
}

// 16 bits with full scale 32768, stretched to 65535, most significant byte first: the integer
// part of v × 65535 / 32768 = 2v − v / 32768, which is 2v − 1 for v from 1 to 32768, 0 for 0,
// and 65535 above full scale. These are exactly the values that the single-precision
// v / 32768 × 65535, cut toward zero, gives; in 16-bit integers the compiler can convert many
// samples at once.
template <> inline uint16_t CConvertBuffer<uint16_t, uint16_t>::ConvertSample(uint16_t value)
{
    const uint16_t limited = value < 32768u ? value : 32768u;
    const uint16_t lower = limited != 0 ? 1 : 0;
    return convert_detail::BigEndian16(static_cast<uint16_t>(limited + limited - lower));
}

// Floats pass unchanged, least significant byte first.
template <> inline float CConvertBuffer<float, float>::ConvertSample(float value)
{
    float stored;
    convert_detail::LittleEndian32(&stored, &value);
    return stored;
}

template <typename TOut, typename TIn> inline void CConvertBuffer<TOut, TIn>::StoreSample(TOut& target, const TIn& value)
{
    target = ConvertSample(value);
}

template <> inline void CConvertBuffer<float, float>::StoreSample(float& target, const float& value)
{
    convert_detail::LittleEndian32(&target, &value);
}

#endif
