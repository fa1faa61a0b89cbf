// Converts each band on the host's thread and on helper threads at once, piece by piece. The
// host's buffer holds only until its next call, so the next request waits for the whole band:
// sharing the work shortens that wait.
#ifndef LUMIVAST_BAND_CONVERTER_H
#define LUMIVAST_BAND_CONVERTER_H

#include <cstdint>
#include <memory>

#include "entry/HostApi.h"
#include "export/BandPieces.h"
#include "export/WorkerThread.h"

class IConvertBuffer;

// The most helper threads; fewer where the machine has fewer processors to spare.
constexpr uint32_t kMaxConvertHelpers = 3;

// What one helper works with: a buffer of its own, since a buffer's arrays take the host's
// samples that are not aligned, and the band in hand.
struct ConvertHelper {
    IConvertBuffer* buffer;
    BandPieces* band;
};

// The helper threads end with the owner.
class CBandConverter {
public:
    // buffer is the host thread's, already initialised as the record asks.
    CBandConverter(const ExportRecord* record, IConvertBuffer* buffer, uint32_t planes, uint32_t bandRows,
                   uint32_t bandPixels);
    ~CBandConverter();
    CBandConverter(const CBandConverter&) = delete;
    CBandConverter& operator=(const CBandConverter&) = delete;

    // Whether rows rowBytes apart hold pixels each; checked before anything is handed over.
    bool RowsHold(const void* data, uint32_t rowBytes, uint32_t pixels);
    // Sets out a band of rows × pixels at data, rowBytes apart, converted into target, once
    // the writer is done with the band before.
    void Cut(BandPieces* band, const unsigned char* data, uint32_t rowBytes, uint32_t rows, uint32_t pixels,
             unsigned char* target);
    // Converts every piece of the band Cut set out; false when a piece was refused.
    bool Convert(BandPieces* band);

private:
    uint32_t helperCount = 0;
    IConvertBuffer* own;
    // Owned here, so that a failure while the helpers are made leaves none; the threads, declared
    // after them, end before the buffers go.
    std::unique_ptr<IConvertBuffer> helperBuffers[kMaxConvertHelpers];
    ConvertHelper shares[kMaxConvertHelpers] = {};
    std::unique_ptr<CWorkerThread> helpers[kMaxConvertHelpers];
};

#endif
