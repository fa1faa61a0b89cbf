// Writes the converted bands into the output file on a thread of its own, one band behind the
// host's thread, which meanwhile asks the host for the next band and converts it.
#ifndef LUMIVAST_BAND_WRITER_H
#define LUMIVAST_BAND_WRITER_H

#include <windows.h>

#include <cstdint>

// What the writer met: whether a write failed, and the system's error then.
struct WriteOutcome {
    bool failed;
    uint32_t error;
};

// The scoped owner of the writer thread: it ends with the owner, after the band in hand is
// written, so that no thread outlives the export. Without a thread (the system gave none) each
// band is written on the caller's thread.
class CBandWriter {
public:
    explicit CBandWriter(int32_t descriptor);
    ~CBandWriter();
    CBandWriter(const CBandWriter&) = delete;
    CBandWriter& operator=(const CBandWriter&) = delete;

    // Waits until the band handed over last is written; what the writes so far met.
    WriteOutcome Wait();
    // Hands over a band, which must stay untouched until the next Wait; call after Wait.
    void Post(const void* data, uint32_t count);

private:
    static DWORD WINAPI Run(void* self);
    void WriteBand();

    int32_t descriptor;
    HANDLE thread = nullptr;
    HANDLE posted = nullptr; // set by Post: a band (or the end) is there
    HANDLE idle = nullptr;   // set while no band is being written
    const void* data = nullptr;
    uint32_t count = 0;
    bool ending = false;
    WriteOutcome outcome{false, 0};
};

#endif
