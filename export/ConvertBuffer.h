// Conversion buffers: host pixels in, three file samples per pixel out; either one chunk through
// the buffer's own arrays, or a run of the host's memory straight into the caller's memory.
#ifndef LUMIVAST_CONVERT_BUFFER_H
#define LUMIVAST_CONVERT_BUFFER_H

#include <cstdint>
#include <cstring>

#include "entry/Error.h"
#include "export/ConvertLoops.h"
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
    // Converts pixelCount pixels at source into target, which takes pixelCount output pixels;
    // false when sourceBytes holds fewer than they need.
    virtual bool ConvertRun(const void* source, uint32_t sourceBytes, uint32_t pixelCount, void* target) = 0;
    virtual uint32_t GetInputPixelBytes() = 0;
    virtual uint32_t GetOutputPixelBytes() = 0;
};

// Elements of each of the two inline arrays, and the most pixels of one chunk.
constexpr uint32_t kConvertArraySamples = 30000;
// With three output samples per pixel, 10000 pixels fill the 30000 elements of the output array
// exactly.
constexpr uint32_t kConvertMaxPixels = 10000;
constexpr uint32_t kOutputSamplesPerPixel = 3;

template <typename TOut, typename TIn> class CConvertBuffer : public IConvertBuffer {
public:
    uint32_t planeCount;
    uint32_t capacity;
    uint32_t inputPixelBytes;
    uint32_t outputPixelBytes;
    // The sizes of the whole arrays, not of the current chunk; 0 until Init succeeds.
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
        // Comes after the argument checks, so a throw leaves an earlier setup intact, while a
        // false return leaves the buffer invalid because its capacity is 0.
        Clear();
        colorClass = newColorClass;
        planeCount = newPlaneCount;
        // One to three planes give 10000 pixels, four give 7500 and five give 6000.
        capacity = CapacityFor(planeCount);
        if (capacity == 0) {
            return false;
        }
        inputBytes = kConvertArraySamples * sizeof(TIn);
        // With four planes of 16-bit samples, a pixel takes 8 bytes here and 6 bytes in the
        // output.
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
        // The product cannot overflow, as the count is within the capacity and so needs at most
        // the input array. For example, 100 pixels of four 16-bit planes need 800 bytes; a source
        // with fewer is refused before anything is copied.
        uint32_t needed = pixelCount * inputPixelBytes;
        if (needed > inputBytes || needed > sourceBytes) {
            return false;
        }
        // Copied as one run, so the source must hold its pixels one after another with their
        // planes interleaved.
        std::memcpy(input, source, needed);
        return true;
    }

    // A count within the capacity keeps every index of the chunk inside both arrays, so the
    // pixels themselves are converted without the per-pixel guards.
    bool Convert(uint32_t pixelCount) override
    {
        ThrowIfBadCount(pixelCount);
        return ConvertPixels(output, input, pixelCount);
    }

    // Hands out the address of the internal array, not a copy: the next Convert overwrites it, and
    // it ends with the object. The size covers only the given pixels, so 7500 pixels of 16-bit
    // output give 45000 bytes.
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

    // The host's samples are read where they lie when they are aligned for their type, as the
    // conversion loops' pixel-by-pixel part needs; else they are copied a chunk at a time.
    bool ConvertRun(const void* source, uint32_t sourceBytes, uint32_t pixelCount, void* target) override
    {
        ThrowIfNull(source);
        ThrowIfNull(target);
        ThrowIf(sourceBytes == 0);
        ThrowIf(pixelCount == 0);
        ThrowIf(!IsValid());
        if (uint64_t{pixelCount} * inputPixelBytes > sourceBytes) {
            return false;
        }
        TOut* out = static_cast<TOut*>(target);
        if (reinterpret_cast<uintptr_t>(source) % alignof(TIn) == 0) {
            return ConvertPixels(out, static_cast<const TIn*>(source), pixelCount);
        }
        const unsigned char* bytes = static_cast<const unsigned char*>(source);
        for (uint32_t done = 0; done < pixelCount;) {
            uint32_t count = pixelCount - done < capacity ? pixelCount - done : capacity;
            std::memcpy(input, bytes + size_t{done} * inputPixelBytes, size_t{count} * inputPixelBytes);
            if (!ConvertPixels(out + size_t{done} * kOutputSamplesPerPixel, input, count)) {
                return false;
            }
            done += count;
        }
        return true;
    }

    uint32_t GetInputPixelBytes() override
    {
        ThrowIf(!IsValid());
        return inputPixelBytes;
    }

    uint32_t GetOutputPixelBytes() override
    {
        ThrowIf(!IsValid());
        return outputPixelBytes;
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
        // Both arrays are wiped in full, so no pixels of an earlier image remain after Init or
        // Reset.
        std::memset(input, 0, sizeof(input));
        std::memset(output, 0, sizeof(output));
    }

    // True only after a successful Init, as Clear sets all of these to 0 and a failed Init leaves
    // the capacity at 0.
    bool IsValid() const
    {
        return planeCount != 0 && capacity != 0 && inputPixelBytes != 0 && outputPixelBytes != 0 &&
               inputBytes != 0 && outputBytes != 0 && colorClass != 0;
    }

    void ConvertRGBPixel(uint32_t outIndex, uint32_t inIndex)
    {
        // 29997 is the last start at which three samples still fit, at 29997 to 29999.
        ThrowIf(outIndex > kConvertArraySamples - 3);
        ThrowIf(inIndex > kConvertArraySamples - 3);
        convert_detail::StoreRGBPixel(&output[outIndex], &input[inIndex]);
    }

    void ConvertGrayPixel(uint32_t outIndex, uint32_t inIndex)
    {
        ThrowIf(outIndex > kConvertArraySamples - 3);
        // Gray reads a single sample, so the last element, 29999, is allowed too.
        ThrowIf(inIndex > kConvertArraySamples - 1);
        convert_detail::StoreGrayPixel(&output[outIndex], &input[inIndex]);
    }

    // One input sample as it is stored in the output array (the file's byte order).
    static TOut ConvertSample(TIn value)
    {
        TOut stored;
        convert_detail::StoreSample(stored, value);
        return stored;
    }

    // The smaller of 10000 and 30000 / max(planeCount, 3): 0 for more than 30000 planes.
    static uint32_t CapacityFor(uint32_t planes)
    {
        // Output needs three samples per pixel even for one gray plane, so dividing by less than 3
        // would let the output array overrun.
        uint32_t perPixel = planes > kOutputSamplesPerPixel ? planes : kOutputSamplesPerPixel;
        uint32_t fitting = kConvertArraySamples / perPixel;
        return fitting < kConvertMaxPixels ? fitting : kConvertMaxPixels;
    }

private:
    bool ConvertPixels(TOut* out, const TIn* in, uint32_t pixelCount) const
    {
        if (colorClass == kColorRGB) {
            convert_detail::ConvertRGB(out, in, planeCount, pixelCount);
            return true;
        }
        if (colorClass == kColorGray) {
            convert_detail::ConvertGray(out, in, planeCount, pixelCount);
            return true;
        }
        return false;
    }

    void ThrowIfBadCount(uint32_t pixelCount) const
    {
        // Before Init the capacity is 0, so any count at all throws here.
        ThrowIf(pixelCount == 0 || pixelCount > capacity);
        ThrowIf(!IsValid());
    }
};

#endif
