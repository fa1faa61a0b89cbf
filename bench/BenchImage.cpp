/*
 * Builds the synthetic images that the benchmarks export, from one fixed table of kinds. A name is
 * looked up to an entry of that table, and the entry then decides the mode, depth, planes and
 * sample type of the image. The pointers handed out lead into the static table, so they stay valid
 * for the whole run and are not to be freed.
 */
#include "bench/BenchImage.h"

#include <cstring>

namespace {

// Every depth of both colour classes, with and without an extra channel (how the host hands
// over transparency); gray with alpha at 8 bits alone, as the other gray depths convert alike.
const BenchKind kKinds[] = {
    {"gray8", false, 8, 1},  {"graya8", false, 8, 2},  {"gray16", false, 16, 1}, {"gray32", false, 32, 1},
    {"rgb8", true, 8, 3},    {"rgba8", true, 8, 4},    {"rgb16", true, 16, 3},   {"rgba16", true, 16, 4},
    {"rgb32", true, 32, 3},  {"rgba32", true, 32, 4},
};

// A cheap, repeatable sequence that no compiler can fold away.
struct XorShift {
    // Must not be zero: the shifts and xors would then yield zero for ever.
    uint32_t state = 2463534242u;
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// The generator starts from its seed in each call, so the same kind and size give the same bytes.
// The vector must already hold count samples of T.
template <typename T> void Fill(std::vector<uint8_t>& bytes, size_t count, T (*sample)(uint32_t))
{
    XorShift random;
    T* samples = reinterpret_cast<T*>(bytes.data());
    for (size_t i = 0; i < count; ++i) {
        samples[i] = sample(random.Next());
    }
}

uint8_t Sample8(uint32_t bits)
{
    return static_cast<uint8_t>(bits);
}

// The modulus is one above the maximum, so that the maximum itself occurs: with 32768, bits of
// 32768 stay and 32769 becomes 0.
uint16_t Sample16(uint32_t bits)
{
    return static_cast<uint16_t>(bits % (kHostSample16Max + 1u));
}

// Keeps 24 bits, which a float holds exactly, so the result stays below 1: 0x80000000 gives
// 0x800000 / 2^24 = 0.5.
float SampleFloat(uint32_t bits)
{
    return static_cast<float>(bits >> 8) / static_cast<float>(1u << 24);
}

} // namespace

std::vector<const BenchKind*> BenchKinds()
{
    std::vector<const BenchKind*> kinds;
    for (const BenchKind& kind : kKinds) {
        kinds.push_back(&kind);
    }
    return kinds;
}

const BenchKind* FindBenchKind(const std::string& name)
{
    for (const BenchKind& kind : kKinds) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

HostImage MakeBenchImage(const BenchKind& kind, int32_t width, int32_t height)
{
    HostImage image;
    image.mode = HostModeFor(kind.color, kind.depth);
    image.depth = kind.depth;
    image.planes = kind.planes;
    image.width = width;
    image.height = height;
    size_t count = PixelCount(image) * static_cast<size_t>(kind.planes);
    image.samples.resize(count * SampleBytes(image));
    if (kind.depth == 8) {
        Fill<uint8_t>(image.samples, count, Sample8);
    } else if (kind.depth == 16) {
        Fill<uint16_t>(image.samples, count, Sample16);
    } else {
        Fill<float>(image.samples, count, SampleFloat);
    }
    return image;
}
