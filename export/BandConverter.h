// Converts each band on the host's thread and on helper threads at once, each a share of its
// rows (of its pixels, for a band of a single row). The host's buffer holds only until its next
// call, so the next request waits for the whole band: sharing the work shortens that wait.
#ifndef LUMIVAST_BAND_CONVERTER_H
#define LUMIVAST_BAND_CONVERTER_H

#include <cstdint>
#include <memory>

#include "entry/HostApi.h"
#include "export/WorkerThread.h"

class IConvertBuffer;

// The most helper threads; fewer where the machine has fewer processors to spare.
constexpr uint32_t kMaxConvertHelpers = 3;

// One thread's part of a band: rows [firstRow, endRow), pixels [firstPixel, endPixel) of each.
struct BandShare {
    IConvertBuffer* buffer;
    const unsigned char* data;
    uint32_t rowBytes;
    uint32_t firstRow, endRow;
    uint32_t firstPixel, endPixel;
    unsigned char* target;
    size_t rowOutput;
    bool converted;
};

// Each helper converts through a buffer of its own, since a buffer's arrays take the host's
// samples that are not aligned; the threads end with the owner.
class CBandConverter {
public:
    // buffer is the host thread's, already initialised as the record asks.
    CBandConverter(const ExportRecord* record, IConvertBuffer* buffer, uint32_t planes, uint32_t bandRows,
                   uint32_t bandPixels);
    ~CBandConverter();
    CBandConverter(const CBandConverter&) = delete;
    CBandConverter& operator=(const CBandConverter&) = delete;

    // Converts rows × pixels at data, rowBytes apart, into target; false when a row is refused.
    bool Convert(const unsigned char* data, uint32_t rowBytes, uint32_t rows, uint32_t pixels, unsigned char* target);

private:
    uint32_t helperCount = 0;
    IConvertBuffer* own;
    IConvertBuffer* buffers[kMaxConvertHelpers] = {};
    BandShare shares[kMaxConvertHelpers + 1] = {};
    std::unique_ptr<CWorkerThread> helpers[kMaxConvertHelpers];
};

#endif
