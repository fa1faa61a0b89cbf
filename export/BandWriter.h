// Writes the converted bands into the output file on a thread of its own, each piece as soon as
// it is converted, while the host's thread converts the rest of the band and asks for the next.
#ifndef LUMIVAST_BAND_WRITER_H
#define LUMIVAST_BAND_WRITER_H

#include <cstdint>

#include "export/BandPieces.h"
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
    // Hands over a band before its pieces are converted; it must stay untouched until the next
    // Wait. Call after Wait, and Converted once every piece is converted.
    void Post(BandPieces* band);
    void Converted();

private:
    static void WriteBand(void* self);

    int32_t descriptor;
    BandPieces* band = nullptr;
    WriteOutcome outcome{false, 0};
    // Last, so that the thread ends before the members it reads go.
    CWorkerThread worker;
};

#endif
