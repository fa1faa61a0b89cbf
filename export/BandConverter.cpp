#include "export/BandConverter.h"

#include "entry/Error.h"

#include "export/ConvertBuffer.h"
#include "export/ExportLoop.h"
#include "export/ImageKind.h"

namespace {

// Bands smaller than this are converted on the host's thread alone: handing them over would
// cost more than it saves.
constexpr uint64_t kShareMinPixels = 1u << 16;

uint32_t SpareProcessors()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    // One processor stays with the host's thread and one with the writer.
    return info.dwNumberOfProcessors > 2 ? info.dwNumberOfProcessors - 2 : 0;
}

// Never throws, as it runs on a helper: the caller has checked every argument.
bool ConvertShare(BandShare* share)
{
    const uint32_t inBytes = share->buffer->GetInputPixelBytes();
    const uint32_t outBytes = share->buffer->GetOutputPixelBytes();
    const uint32_t pixels = share->endPixel - share->firstPixel;
    const unsigned char* row = share->data + size_t{share->firstRow} * share->rowBytes + size_t{share->firstPixel} * inBytes;
    unsigned char* out = share->target + size_t{share->firstRow} * share->rowOutput + size_t{share->firstPixel} * outBytes;
    const uint32_t sourceBytes = share->rowBytes - share->firstPixel * inBytes;
    for (uint32_t r = share->firstRow; r < share->endRow; ++r) {
        if (!share->buffer->ConvertRun(row, sourceBytes, pixels, out)) {
            return false;
        }
        row += share->rowBytes;
        out += share->rowOutput;
    }
    return true;
}

void RunShare(void* context)
{
    BandShare* share = static_cast<BandShare*>(context);
    share->converted = ConvertShare(share);
}

// The i-th of count parts of [0, total), none empty while count <= total.
uint32_t PartStart(uint32_t total, uint32_t count, uint32_t i)
{
    return static_cast<uint32_t>(uint64_t{total} * i / count);
}

} // namespace

CBandConverter::CBandConverter(const ExportRecord* record, IConvertBuffer* buffer, uint32_t planes,
                               uint32_t bandRows, uint32_t bandPixels)
    : own(buffer)
{
    if (uint64_t{bandRows} * bandPixels < kShareMinPixels) {
        return;
    }
    const uint32_t wanted = SpareProcessors() < kMaxConvertHelpers ? SpareProcessors() : kMaxConvertHelpers;
    for (uint32_t i = 0; i < wanted; ++i) {
        IConvertBuffer* helperBuffer = CreateConvertBuffer(record);
        if (helperBuffer == nullptr || !helperBuffer->Init(GetColorClass(record), planes)) {
            ReleaseConvertBuffer(&helperBuffer);
            return;
        }
        buffers[i] = helperBuffer;
        shares[i + 1].buffer = helperBuffer;
        helpers[i].reset(new CWorkerThread(RunShare, &shares[i + 1]));
        ++helperCount;
        if (!helpers[i]->HasThread()) {
            return;
        }
    }
}

CBandConverter::~CBandConverter()
{
    for (uint32_t i = 0; i < kMaxConvertHelpers; ++i) {
        helpers[i].reset();
        ReleaseConvertBuffer(&buffers[i]);
    }
}

bool CBandConverter::Convert(const unsigned char* data, uint32_t rowBytes, uint32_t rows, uint32_t pixels,
                             unsigned char* target)
{
    // Checked once for every row here, so that no share is refused, nor throws, on a helper.
    ThrowIf(rowBytes == 0);
    if (uint64_t{pixels} * own->GetInputPixelBytes() > rowBytes) {
        return false;
    }
    const bool byRows = rows > 1;
    const uint32_t total = byRows ? rows : pixels;
    uint32_t count = helperCount + 1 < total ? helperCount + 1 : total;
    if (uint64_t{rows} * pixels < kShareMinPixels) {
        count = 1;
    }
    shares[0].buffer = own;
    for (uint32_t i = 0; i < count; ++i) {
        BandShare& share = shares[i];
        share.data = data;
        share.rowBytes = rowBytes;
        share.target = target;
        share.rowOutput = size_t{pixels} * own->GetOutputPixelBytes();
        share.firstRow = byRows ? PartStart(total, count, i) : 0;
        share.endRow = byRows ? PartStart(total, count, i + 1) : 1;
        share.firstPixel = byRows ? 0 : PartStart(total, count, i);
        share.endPixel = byRows ? pixels : PartStart(total, count, i + 1);
        share.converted = false;
    }
    for (uint32_t i = 1; i < count; ++i) {
        helpers[i - 1]->Post();
    }
    bool converted = ConvertShare(&shares[0]);
    for (uint32_t i = 1; i < count; ++i) {
        helpers[i - 1]->Wait();
        converted = converted && shares[i].converted;
    }
    return converted;
}
