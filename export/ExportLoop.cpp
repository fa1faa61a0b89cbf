#include "export/ExportLoop.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "export/ConvertBuffer.h"
#include "export/ImageKind.h"
#include "export/NetpbmWriter.h"
#include "host/Warning.h"

namespace {

// The pixel count of a request: its width, or 0 for an empty or reversed rectangle.
uint32_t RectWidth(const HostRect32& rect)
{
    if (rect.left >= 0 && rect.right >= 0 && rect.right > rect.left) {
        return static_cast<uint32_t>(rect.right - rect.left);
    }
    return 0;
}

// Chunks per row: the width divided by the capacity, rounded up.
uint32_t ChunksPerRow(uint32_t width, uint32_t capacity)
{
    return width / capacity + (width % capacity != 0 ? 1 : 0);
}

void ReportProgress(const ExportRecord* record, uint32_t row, int32_t height)
{
    if (record->progressProc != nullptr) {
        record->progressProc(static_cast<int32_t>(row), height);
    }
}

// Asks the host for one chunk, converts it, writes it and polls the cancel callback; the
// first non-zero result, or 0.
int16_t TransferChunk(ExportContext* context, const ChunkRequest& request)
{
    void* data = nullptr;
    int32_t rowBytes = 0;
    int16_t result = RequestChunk(context, &request, &data, &rowBytes);
    if (result != kResultOk) {
        return result;
    }
    // The row byte count bounds what may be read; a negative one allows nothing, which is
    // less than any chunk needs.
    if (rowBytes < 0) {
        return kResultParam;
    }
    uint32_t byteCount = static_cast<uint32_t>(rowBytes);
    result = ConvertChunk(context, &data, &byteCount, RectWidth(request.rect));
    if (result == kResultOk) {
        result = WriteOutputBytes(context, data, byteCount);
    }
    if (result == kResultOk) {
        result = CheckAbort(context->exportRecord);
    }
    return result;
}

// The walk over the rows and their chunks, after the header; the first error, or 0.
int16_t TransferRows(ExportContext* context, uint32_t capacity, int16_t planes)
{
    const ExportRecord* record = context->exportRecord;
    const uint32_t width = static_cast<uint32_t>(record->imageSize32.h);
    const int32_t height = record->imageSize32.v;
    const uint32_t rows = static_cast<uint32_t>(height);
    const uint32_t chunks = ChunksPerRow(width, capacity);
    ChunkRequest request{};
    int16_t result = kResultParam;
    for (uint32_t r = 0;; ++r) {
        for (uint32_t j = 0;; ++j) {
            uint32_t left = j * capacity;
            uint32_t right = (j + 1) * capacity < width ? (j + 1) * capacity : width;
            request.rect = HostRect32{static_cast<int32_t>(r), static_cast<int32_t>(left),
                                      static_cast<int32_t>(r + 1), static_cast<int32_t>(right)};
            request.loPlane = 0;
            request.hiPlane = planes - 1 > 0 ? static_cast<int16_t>(planes - 1) : 0;
            result = TransferChunk(context, request);
            if (result != kResultOk || j + 1 >= chunks) {
                break;
            }
        }
        ReportProgress(record, r, height);
        if (result != kResultOk || r + 1 >= rows) {
            break;
        }
    }
    return result;
}

// Everything after the buffer was made: Init, capacity, header and rows.
int16_t WriteImage(ExportContext* context, IConvertBuffer* buffer)
{
    const ExportRecord* record = context->exportRecord;
    // The plane count is read once, so that the buffer and every request agree on it.
    const int16_t planes = record->planes;
    if (!buffer->Init(GetColorClass(record), static_cast<uint32_t>(static_cast<int32_t>(planes)))) {
        return kResultParam;
    }
    uint32_t capacity = buffer->GetCapacity();
    if (capacity == 0) {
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
    return TransferRows(context, capacity, planes);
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

int16_t ConvertChunk(ExportContext* context, void** data, uint32_t* byteCount, uint32_t pixelCount)
{
    ThrowIfNull(context);
    ThrowIfNull(context->convertBuffer);
    ThrowIfNull(data);
    ThrowIfNull(*data);
    ThrowIfNull(byteCount);
    ThrowIf(pixelCount == 0);
    IConvertBuffer* buffer = context->convertBuffer;
    if (buffer->SetInput(*data, *byteCount, pixelCount) && buffer->Convert(pixelCount) &&
        buffer->GetOutput(data, byteCount, pixelCount)) {
        return kResultOk;
    }
    return kResultParam;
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
