// lumivast-convert-bench [--runs N]: the conversion alone, SetInput and Convert for every chunk
// of a 48 MP image of each kind, against memcpy copying the same output bytes in the same
// chunks. The host's rows come from a few rows that stay in the cache, so that what is timed is
// the conversion and not the memory behind it; the output digest shows whether two builds
// convert alike.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchImage.h"
#include "export/ConvertBuffer.h"
#include "export/ExportLoop.h"
#include "export/ImageKind.h"
#include "tools/hostkit/HostRecord.h"

namespace {

constexpr int32_t kWidth = 8000;
constexpr int32_t kHeight = 6000;
constexpr int32_t kSourceRows = 8;

struct ChunkWalk {
    const HostImage* rows;
    uint32_t capacity;
    uint32_t inputPixelBytes;
    uint32_t outputPixelBytes;
};

// Calls step(source, sourceBytes, pixels) for every chunk of the image, in the export's order.
template <typename Step> void WalkChunks(const ChunkWalk& walk, Step step)
{
    const size_t rowBytes = size_t{kWidth} * walk.inputPixelBytes;
    for (int32_t row = 0; row < kHeight; ++row) {
        const uint8_t* source = walk.rows->samples.data() + static_cast<size_t>(row % kSourceRows) * rowBytes;
        for (uint32_t left = 0; left < kWidth; left += walk.capacity) {
            uint32_t pixels = std::min(walk.capacity, kWidth - left);
            step(source + size_t{left} * walk.inputPixelBytes, static_cast<uint32_t>(rowBytes - left * walk.inputPixelBytes),
                 pixels);
        }
    }
}

double Seconds(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// SetInput and Convert of every chunk, or SetInput alone: the input copy's share.
double TimeConversion(IConvertBuffer& buffer, const ChunkWalk& walk, bool convert)
{
    bool ok = true;
    auto begin = std::chrono::steady_clock::now();
    WalkChunks(walk, [&](const uint8_t* source, uint32_t bytes, uint32_t pixels) {
        ok = buffer.SetInput(source, bytes, pixels) && (!convert || buffer.Convert(pixels)) && ok;
    });
    double seconds = Seconds(begin);
    return ok ? seconds : -1.0;
}

// The same output bytes, chunk by chunk, from one chunk-sized array into another.
double TimeMemcpy(const ChunkWalk& walk, uint8_t& sink)
{
    const size_t chunkBytes = size_t{walk.capacity} * walk.outputPixelBytes;
    std::vector<uint8_t> from(chunkBytes, 0x5A);
    std::vector<uint8_t> to(chunkBytes);
    auto begin = std::chrono::steady_clock::now();
    WalkChunks(walk, [&](const uint8_t*, uint32_t, uint32_t pixels) {
        std::memcpy(to.data(), from.data(), size_t{pixels} * walk.outputPixelBytes);
        sink = static_cast<uint8_t>(sink + to[0]);
    });
    return Seconds(begin);
}

// FNV-1a over the output of every chunk, untimed.
uint64_t OutputDigest(IConvertBuffer& buffer, const ChunkWalk& walk)
{
    uint64_t digest = 14695981039346656037ull;
    WalkChunks(walk, [&](const uint8_t* source, uint32_t bytes, uint32_t pixels) {
        void* data = nullptr;
        uint32_t outBytes = 0;
        if (!buffer.SetInput(source, bytes, pixels) || !buffer.Convert(pixels) ||
            !buffer.GetOutput(&data, &outBytes, pixels)) {
            digest = 0;
            return;
        }
        const uint8_t* out = static_cast<const uint8_t*>(data);
        for (uint32_t i = 0; i < outBytes; ++i) {
            digest = (digest ^ out[i]) * 1099511628211ull;
        }
    });
    return digest;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool MeasureKind(const BenchKind& kind, int runs, uint8_t& sink)
{
    HostImage rows = MakeBenchImage(kind, kWidth, kSourceRows);
    ExportRecord record{};
    SetRecordImage(record, rows);
    IConvertBuffer* buffer = CreateConvertBuffer(&record);
    if (buffer == nullptr || !buffer->Init(GetColorClass(&record), static_cast<uint32_t>(kind.planes))) {
        std::printf("%-7s failed to set up the buffer\n", kind.name);
        delete buffer;
        return false;
    }
    ChunkWalk walk{&rows, buffer->GetCapacity(), static_cast<uint32_t>(kind.planes * kind.depth / 8),
                   kind.depth == 32 ? 12u : 6u};
    uint64_t digest = OutputDigest(*buffer, walk);
    std::vector<double> convert, input, copy;
    for (int run = 0; run < runs; ++run) {
        convert.push_back(TimeConversion(*buffer, walk, true));
        input.push_back(TimeConversion(*buffer, walk, false));
        copy.push_back(TimeMemcpy(walk, sink));
    }
    delete buffer;
    double outputGB = double{kWidth} * kHeight * walk.outputPixelBytes / 1e9;
    double convertS = Median(convert);
    double copyS = Median(copy);
    bool ok = *std::min_element(convert.begin(), convert.end()) > 0 && digest != 0;
    std::printf("%-7s %6d %9.0f %9.4f %8.4f %7.2f %9.4f %7.2f %7.2f  %016llx%s\n", kind.name, kind.planes,
                outputGB * 1e3, convertS, Median(input), outputGB / convertS, copyS, outputGB / copyS, copyS / convertS,
                static_cast<unsigned long long>(digest), ok ? "" : "  FAILED");
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 9;
    if (argc == 3 && std::string(argv[1]) == "--runs") {
        runs = std::atoi(argv[2]);
    }
    if ((argc != 1 && argc != 3) || runs < 1) {
        std::fprintf(stderr, "usage: lumivast-convert-bench [--runs N]\n");
        return 2;
    }
    std::printf("%-7s %6s %9s %9s %8s %7s %9s %7s %7s  %s\n", "kind", "planes", "MB out", "convert", "copy in",
                "GB/s", "memcpy", "GB/s", "/memcpy", "output digest");
    uint8_t sink = 0;
    bool ok = true;
    for (const BenchKind* kind : BenchKinds()) {
        ok = MeasureKind(*kind, runs, sink) && ok;
    }
    std::printf("convert: SetInput and Convert, of which copy in: SetInput alone; GB/s of output.\n");
    std::printf("%d-bit build; seconds are the median of %d runs over %dx%d pixels (sink %u)\n",
                static_cast<int>(sizeof(void*) * 8), runs, kWidth, kHeight, sink);
    return ok ? 0 : 1;
}
