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

void RunHelper(void* context)
{
    ConvertHelper* helper = static_cast<ConvertHelper*>(context);
    ConvertPieces(helper->band, helper->buffer);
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
        helperBuffers[i].reset(CreateConvertBuffer(record));
        if (helperBuffers[i] == nullptr || !helperBuffers[i]->Init(GetColorClass(record), planes)) {
            return;
        }
        shares[i].buffer = helperBuffers[i].get();
        helpers[i].reset(new CWorkerThread(RunHelper, &shares[i]));
        ++helperCount;
        if (!helpers[i]->HasThread()) {
            return;
        }
    }
}

// Defined where the buffer's type is whole.
CBandConverter::~CBandConverter() = default;

// Checked once for every row here, so that no piece is refused, nor throws, off the host's
// thread.
bool CBandConverter::RowsHold(const void* data, uint32_t rowBytes, uint32_t pixels)
{
    ThrowIfNull(data);
    ThrowIf(rowBytes == 0 || pixels == 0);
    return uint64_t{pixels} * own->GetInputPixelBytes() <= rowBytes;
}

void CBandConverter::Cut(BandPieces* band, const unsigned char* data, uint32_t rowBytes, uint32_t rows,
                         uint32_t pixels, unsigned char* target)
{
    ThrowIfNull(band);
    ThrowIfNull(target);
    ThrowIf(rows == 0);
    CutBand(band, data, rowBytes, rows, pixels, target, own->GetOutputPixelBytes());
}

bool CBandConverter::Convert(BandPieces* band)
{
    const bool shared = uint64_t{band->rows} * band->pixels >= kShareMinPixels;
    const uint32_t count = shared ? helperCount : 0;
    for (uint32_t i = 0; i < count; ++i) {
        shares[i].band = band;
        helpers[i]->Post();
    }
    ConvertPieces(band, own);
    for (uint32_t i = 0; i < count; ++i) {
        helpers[i]->Wait();
    }
    return band->refused == 0;
}
