#include "export/ExportLoop.h"

#include <memory>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "export/BandConverter.h"
#include "export/BandWriter.h"
#include "export/ConvertBuffer.h"
#include "export/ImageKind.h"
#include "export/NetpbmWriter.h"
#include "handoff/ScopedHandle.h"
#include "host/Warning.h"

namespace {

// The size of every request: rows × pixels, rows 1 when a row is cut into pieces.
struct BandShape {
    uint32_t rows;
    uint32_t pixels;
};

uint64_t AtLeastOne(uint64_t count)
{
    return count > 0 ? count : 1;
}

uint64_t Smallest(uint64_t a, uint64_t b)
{
    return a < b ? a : b;
}

// What one request may ask of the host: maxData as Prepare left it, within the budget. A host
// that names no limit (0 or less) gets the budget.
uint64_t RequestLimit(const ExportRecord* record)
{
    int32_t maxData = record->maxData;
    return maxData > 0 && maxData < kBandInputBytes ? static_cast<uint64_t>(maxData) : kBandInputBytes;
}

// As many whole rows as fit the limit and the output budget; a row that does not fit is cut
// into pieces that do. A single pixel is the least any request can be.
BandShape ShapeBands(const ExportRecord* record, IConvertBuffer* buffer)
{
    const uint64_t width = static_cast<uint64_t>(record->imageSize32.h);
    const uint64_t height = static_cast<uint64_t>(record->imageSize32.v);
    const uint64_t in = buffer->GetInputPixelBytes();
    const uint64_t out = buffer->GetOutputPixelBytes();
    const uint64_t limit = RequestLimit(record);
    uint64_t pixels = Smallest(width, Smallest(AtLeastOne(limit / in), AtLeastOne(kBandOutputBytes / out)));
    uint64_t rows = 1;
    if (pixels == width) {
        rows = Smallest(height, AtLeastOne(Smallest(limit / (width * in), kBandOutputBytes / (width * out))));
    }
    return BandShape{static_cast<uint32_t>(rows), static_cast<uint32_t>(pixels)};
}

uint32_t RectWidth(const HostRect32& rect)
{
    return static_cast<uint32_t>(rect.right - rect.left);
}

uint32_t RectHeight(const HostRect32& rect)
{
    return static_cast<uint32_t>(rect.bottom - rect.top);
}

bool SameRect(const HostRect32& a, const HostRect32& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

void ReportProgress(const ExportRecord* record, uint32_t firstRow, uint32_t endRow, int32_t height)
{
    if (record->progressProc == nullptr) {
        return;
    }
    for (uint32_t row = firstRow; row < endRow; ++row) {
        record->progressProc(static_cast<int32_t>(row), height);
    }
}

// The threads of one export besides the host's, those that convert with it and the writer, and
// the band they share.
struct BandThreads {
    CBandConverter& converter;
    CBandWriter& writer;
    BandPieces& band;
};

// Converts the host's rows into target and hands each piece to the writer as it is converted,
// once the writer has written the band before; a failure of that one ends the export here,
// with its text.
int16_t ConvertBand(ExportContext* context, const BandThreads& threads, const ChunkRequest* request,
                    const void* data, int32_t rowBytes, void* target)
{
    ThrowIfNull(context->convertBuffer);
    // The row byte count bounds what may be read of each row; a negative one allows nothing,
    // which is less than any row needs.
    if (rowBytes < 0) {
        return kResultParam;
    }
    if (!threads.converter.RowsHold(data, static_cast<uint32_t>(rowBytes), RectWidth(request->rect))) {
        return kResultParam;
    }
    WriteOutcome outcome = threads.writer.Wait();
    if (outcome.failed) {
        return ReportWriteFailure(context, outcome.error);
    }
    threads.converter.Cut(&threads.band, static_cast<const unsigned char*>(data), static_cast<uint32_t>(rowBytes),
                          RectHeight(request->rect), RectWidth(request->rect), static_cast<unsigned char*>(target));
    threads.writer.Post(&threads.band);
    bool converted = threads.converter.Convert(&threads.band);
    threads.writer.Converted();
    return converted ? kResultOk : kResultParam;
}

// Asks the host for one band, converts it into the band buffer, which the writer writes
// meanwhile, and polls the cancel callback; the first non-zero result, or 0.
int16_t TransferBand(ExportContext* context, const ChunkRequest& request, void* band, const BandThreads& threads)
{
    void* data = nullptr;
    int32_t rowBytes = 0;
    int16_t result = RequestChunk(context, &request, &data, &rowBytes);
    if (result != kResultOk) {
        return result;
    }
    // Rows laid out for another rectangle, or fewer of them, cannot be read as the request's.
    if (!SameRect(context->exportRecord->theRect32, request.rect)) {
        return kResultParam;
    }
    result = ConvertBand(context, threads, &request, data, rowBytes, band);
    if (result == kResultOk) {
        result = CheckAbort(context->exportRecord);
    }
    return result;
}

// The walk over the bands, after the header; the first error, or 0 once every band is written.
int16_t TransferRows(ExportContext* context, int16_t planes)
{
    const ExportRecord* record = context->exportRecord;
    const uint32_t width = static_cast<uint32_t>(record->imageSize32.h);
    const int32_t height = record->imageSize32.v;
    const uint32_t rows = static_cast<uint32_t>(height);
    const BandShape shape = ShapeBands(record, context->convertBuffer);
    // One band buffer: a band's pieces are written while it is converted and the next is
    // asked for, and the next is converted only once the writer has them all.
    std::unique_ptr<unsigned char[]> buffer(
        new unsigned char[size_t{shape.rows} * shape.pixels * context->convertBuffer->GetOutputPixelBytes()]);
    CScopedHandle pieceDone(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    ThrowIf(!pieceDone.IsOpen());
    BandPieces band{};
    band.pieceDone = pieceDone.Get();
    // Declared after the buffer and the event, so that the threads have ended before they go.
    CBandConverter converter(record, context->convertBuffer, static_cast<uint32_t>(static_cast<int32_t>(planes)),
                             shape.rows, shape.pixels);
    CBandWriter writer(context->fileDescriptor);
    const BandThreads threads{converter, writer, band};
    ChunkRequest request{};
    request.hiPlane = planes - 1 > 0 ? static_cast<int16_t>(planes - 1) : 0;
    int16_t result = kResultOk;
    for (uint32_t top = 0; top < rows && result == kResultOk;) {
        uint32_t bottom = rows - top < shape.rows ? rows : top + shape.rows;
        for (uint32_t left = 0; left < width && result == kResultOk;) {
            uint32_t right = width - left < shape.pixels ? width : left + shape.pixels;
            request.rect = HostRect32{static_cast<int32_t>(top), static_cast<int32_t>(left),
                                      static_cast<int32_t>(bottom), static_cast<int32_t>(right)};
            result = TransferBand(context, request, buffer.get(), threads);
            left = right;
        }
        // Also after a band that ended in an error or a cancel: its rows were begun.
        ReportProgress(record, top, bottom, height);
        top = bottom;
    }
    if (result == kResultOk) {
        WriteOutcome outcome = writer.Wait();
        result = outcome.failed ? ReportWriteFailure(context, outcome.error) : kResultOk;
    }
    return result;
}

// Everything after the buffer was made: Init, header and bands.
int16_t WriteImage(ExportContext* context, IConvertBuffer* buffer)
{
    const ExportRecord* record = context->exportRecord;
    // The plane count is read once, so that the buffer and every request agree on it.
    const int16_t planes = record->planes;
    if (!buffer->Init(GetColorClass(record), static_cast<uint32_t>(static_cast<int32_t>(planes)))) {
        return kResultParam;
    }
    if (buffer->GetCapacity() == 0) {
        return kResultParam;
    }
    // An image without a single pixel has no row to request: every request would lie outside
    // it. It is refused before anything is written.
    if (record->imageSize32.h <= 0 || record->imageSize32.v <= 0) {
        return kResultParam;
    }
    int16_t result = WriteHeader(context);
    if (result != kResultOk) {
        return result;
    }
    return TransferRows(context, planes);
}

} // namespace

int16_t ExportImage(ExportContext* context)
{
    ThrowIfNoRecord(context);
    // Stored at once, so that the entry point's clean-up finds it after a thrown guard.
    context->convertBuffer = CreateConvertBuffer(context->exportRecord);
    if (context->convertBuffer == nullptr) {
        return kResultParam;
    }
    int16_t result = WriteImage(context, context->convertBuffer);
    ReleaseConvertBuffer(&context->convertBuffer);
    return result;
}

IConvertBuffer* CreateConvertBuffer(const ExportRecord* record)
{
    ThrowIfNull(record);
    switch (GetSampleFormat(record)) {
    case kSample8:
        return new CConvertBuffer<unsigned short, unsigned char>;
    case kSample16:
        return new CConvertBuffer<unsigned short, unsigned short>;
    case kSampleFloat:
        return new CConvertBuffer<float, float>;
    default:
        return nullptr;
    }
}

void ReleaseConvertBuffer(IConvertBuffer** buffer)
{
    if (buffer == nullptr) {
        return;
    }
    delete *buffer;
    *buffer = nullptr;
}

int16_t RequestChunk(ExportContext* context, const ChunkRequest* request, void** data, int32_t* rowBytes)
{
    ThrowIfNoRecord(context);
    ThrowIfNull(request);
    ThrowIfNull(data);
    ThrowIfNull(rowBytes);
    ExportRecord* record = context->exportRecord;
    *data = nullptr;
    *rowBytes = 0;
    if (!RequireAdvanceState(record->advanceState)) {
        return kResultParam;
    }
    record->theRect32 = request->rect;
    record->loPlane = request->loPlane;
    record->hiPlane = request->hiPlane;
    int16_t result = record->advanceState();
    if (result == kResultOk) {
        *data = record->data;
        *rowBytes = record->rowBytes;
    }
    return result;
}

int16_t CheckAbort(const ExportRecord* record)
{
    ThrowIfNull(record);
    // A host without the callback offers no way to cancel.
    if (record->abortProc != nullptr && record->abortProc()) {
        return kResultCancel;
    }
    return kResultOk;
}
