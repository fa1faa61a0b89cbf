// Writes the converted bands into the output file on a thread of its own, one band behind the
// host's thread, which meanwhile asks the host for the next band and converts it.
#ifndef LUMIVAST_BAND_WRITER_H
#define LUMIVAST_BAND_WRITER_H

#include <cstdint>

#include "export/WorkerThread.h"

// What the writer met: whether a write failed, and the system's error then.
struct WriteOutcome {
    bool failed;
    uint32_t error;
};

// The writer thread ends with its owner, after the band in hand is written.
class CBandWriter {
public:
    explicit CBandWriter(int32_t descriptor);
    CBandWriter(const CBandWriter&) = delete;
    CBandWriter& operator=(const CBandWriter&) = delete;

    // Waits until the band handed over last is written; what the writes so far met.
    WriteOutcome Wait();
    // Hands over a band, which must stay untouched until the next Wait; call after Wait.
    void Post(const void* data, uint32_t count);

private:
    static void WriteBand(void* self);

    int32_t descriptor;
    const void* data = nullptr;
    uint32_t count = 0;
    WriteOutcome outcome{false, 0};
    // Last, so that the thread ends before the members it reads go.
    CWorkerThread worker;
};

#endif
