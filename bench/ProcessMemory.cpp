/*
 * Asks Windows for the peak counters of the current process; both figures stay 0 when the query
 * fails.
 */
#include "bench/ProcessMemory.h"

#include <windows.h>

#include <psapi.h>

PeakMemory ReadPeakMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    PeakMemory peak;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) {
        peak.workingSet = counters.PeakWorkingSetSize;
        peak.committed = counters.PeakPagefileUsage;
    }
    return peak;
}
