// The peak memory of this process so far, as the system counts it.
#ifndef LUMIVAST_BENCH_PROCESS_MEMORY_H
#define LUMIVAST_BENCH_PROCESS_MEMORY_H

#include <cstdint>

struct PeakMemory {
    uint64_t workingSet = 0; // resident bytes
    uint64_t committed = 0;  // private bytes
};

PeakMemory ReadPeakMemory();

#endif
