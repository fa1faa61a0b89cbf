// One benchmark run of one image kind and size through one module: every export timed and
// set against the write limit, then the process's peak memory.
#ifndef LUMIVAST_BENCH_RUN_H
#define LUMIVAST_BENCH_RUN_H

#include <string>

#include "bench/BenchImage.h"

struct BenchOptions {
    std::string modulePath;
    std::string tempFolder;
    std::string rawPath; // set: write the image's samples there and export nothing
    const BenchKind* kind = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int runs = 1;
};

// 0 when every export wrote a complete file; prints key=value lines for the driver.
int RunBench(const BenchOptions& options);

#endif
