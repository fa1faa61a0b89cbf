/*
 * Cuts a band into pieces, shares them out among converting threads and lets the writer follow in
 * order. CutBand must finish before a thread touches the band, since it resets the counters and
 * flags. Converters then claim indices from one shared counter, while the writer waits on each
 * piece's flag and reads its output from the common target. No lock is needed, as pieces cover
 * separate ranges of that target.
 */
#include "export/BandPieces.h"

#include "export/ConvertBuffer.h"

namespace {

// Clamped to the band's end, so the last piece may be short: 100 units at 87 per piece start at 0
// and 87, and end at 100.
uint32_t PieceStart(const BandPieces* band, uint32_t i)
{
    uint64_t start = uint64_t{band->unitsPerPiece} * i;
    return start < band->units ? static_cast<uint32_t>(start) : band->units;
}

bool ConvertPiece(const BandPieces* band, uint32_t i, IConvertBuffer* buffer)
{
    const uint32_t inBytes = buffer->GetInputPixelBytes();
    const uint32_t first = PieceStart(band, i);
    const uint32_t end = PieceStart(band, i + 1);
    const uint32_t firstRow = band->byRows ? first : 0;
    const uint32_t endRow = band->byRows ? end : 1;
    const uint32_t firstPixel = band->byRows ? 0 : first;
    const uint32_t pixels = band->byRows ? band->pixels : end - first;
    const size_t rowOutput = size_t{band->pixels} * buffer->GetOutputPixelBytes();
    const unsigned char* row = band->data + size_t{firstRow} * band->rowBytes + size_t{firstPixel} * inBytes;
    unsigned char* out = band->target + size_t{firstRow} * rowOutput + size_t{firstPixel} * buffer->GetOutputPixelBytes();
    // A piece of a single row starts part way in, so only the bytes after its first pixel count as
    // source.
    const uint32_t sourceBytes = band->rowBytes - firstPixel * inBytes;
    for (uint32_t r = firstRow; r < endRow; ++r) {
        if (!buffer->ConvertRun(row, sourceBytes, pixels, out)) {
            return false;
        }
        row += band->rowBytes;
        out += rowOutput;
    }
    return true;
}

} // namespace

void CutBand(BandPieces* band, const unsigned char* data, uint32_t rowBytes, uint32_t rows, uint32_t pixels,
             unsigned char* target, uint32_t outputPixelBytes)
{
    band->data = data;
    band->rowBytes = rowBytes;
    band->rows = rows;
    band->pixels = pixels;
    band->target = target;
    band->byRows = rows > 1;
    band->units = band->byRows ? rows : pixels;
    band->unitBytes = band->byRows ? pixels * outputPixelBytes : outputPixelBytes;
    uint32_t perPiece = kPieceBytes / band->unitBytes;
    // Rounded up, so that count never exceeds kMaxPieces, the size of converted. For 100 rows of
    // 12000 output bytes, perPiece is 87 and least is 2, giving 2 pieces; larger bands get pieces
    // above kPieceBytes instead of more of them.
    uint32_t least = (band->units + kMaxPieces - 1) / kMaxPieces;
    band->unitsPerPiece = perPiece > least ? perPiece : (least > 0 ? least : 1);
    band->count = (band->units + band->unitsPerPiece - 1) / band->unitsPerPiece;
    band->next = 0;
    band->refused = 0;
    for (uint32_t i = 0; i < band->count; ++i) {
        band->converted[i] = 0;
    }
}

void ConvertPieces(BandPieces* band, IConvertBuffer* buffer)
{
    for (;;) {
        LONG i = InterlockedIncrement(&band->next) - 1;
        if (i >= static_cast<LONG>(band->count)) {
            return;
        }
        if (!ConvertPiece(band, static_cast<uint32_t>(i), buffer)) {
            InterlockedExchange(&band->refused, 1);
        }
        // Set for a refused piece too, or the writer would wait for it forever. The flag goes
        // before the event, because a woken writer looks at the flag and sleeps again if it is
        // still 0.
        InterlockedExchange(&band->converted[i], 1);
        SetEvent(band->pieceDone);
    }
}

const unsigned char* PieceOutput(const BandPieces* band, uint32_t i, uint32_t* bytes)
{
    const uint32_t first = PieceStart(band, i);
    *bytes = (PieceStart(band, i + 1) - first) * band->unitBytes;
    return band->target + size_t{first} * band->unitBytes;
}

void WaitForPiece(BandPieces* band, uint32_t i)
{
    // The event may stand for several pieces: each wake-up looks again.
    while (InterlockedCompareExchange(&band->converted[i], 0, 0) == 0) {
        WaitForSingleObject(band->pieceDone, INFINITE);
    }
}
