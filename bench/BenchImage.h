// The images the benchmark exports: generated in memory, so that no file reading is timed.
#ifndef LUMIVAST_BENCH_IMAGE_H
#define LUMIVAST_BENCH_IMAGE_H

#include <string>
#include <vector>

#include "tools/hostkit/HostImage.h"

struct BenchKind {
    const char* name; // as given on the command line
    bool color;
    int16_t depth;
    int16_t planes;
};

// Every kind the benchmarks measure, in the order of their tables.
std::vector<const BenchKind*> BenchKinds();
// The kind of the name, or null for an unknown one.
const BenchKind* FindBenchKind(const std::string& name);
// Deterministic samples across the whole range of the kind (0 to 32768 for 16 bits, 0 to 1
// for floats).
HostImage MakeBenchImage(const BenchKind& kind, int32_t width, int32_t height);

#endif
