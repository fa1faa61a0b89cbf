/*
 * Classifies the host's image by mode, plane count and depth into a single kind number, then
 * derives colour class, sample format and output format from that number by range checks and
 * arithmetic. Nothing is cached: the record is read again on every call, so the answers agree only
 * while its mode, planes and depth stay unchanged.
 */
#include "export/ImageKind.h"

#include "entry/Error.h"

namespace {

bool ModeIsOneOf(int16_t mode, int16_t a, int16_t b, int16_t c)
{
    return mode == a || mode == b || mode == c;
}

// The sample width comes from the depth alone; first is the kind of 8-bit samples.
ImageKind KindByDepth(int16_t depth, ImageKind first)
{
    switch (depth) {
    case 8:
        return first;
    case 16:
        // Relies on the three kinds of a colour being numbered in depth order: gray at 16 bits is
        // 4 + 1 = 5, kKindGray16.
        return first + 1;
    case 32:
        return first + 2;
    default:
        return kKindNone;
    }
}

} // namespace

bool IsRGBImage(const ExportRecord* record)
{
    ThrowIfNull(record);
    // Planes beyond the third do not disqualify an image; with fewer than three it ends as
    // kKindNone, since the gray test needs a gray mode.
    return ModeIsOneOf(record->imageMode, kModeRGB, kModeRGB48, kModeRGB96) && record->planes >= 3;
}

bool IsGrayImage(const ExportRecord* record)
{
    ThrowIfNull(record);
    return ModeIsOneOf(record->imageMode, kModeGrayScale, kModeGray16, kModeGray32) && record->planes >= 1;
}

ImageKind GetImageKind(const ExportRecord* record)
{
    if (IsRGBImage(record)) {
        return KindByDepth(record->depth, kKindRGB8);
    }
    if (IsGrayImage(record)) {
        return KindByDepth(record->depth, kKindGray8);
    }
    return kKindNone;
}

ColorClass GetColorClass(const ExportRecord* record)
{
    ImageKind kind = GetImageKind(record);
    if (kind >= kKindRGB8 && kind <= kKindRGB32) {
        return kColorRGB;
    }
    if (kind >= kKindGray8 && kind <= kKindGray32) {
        return kColorGray;
    }
    return kColorNone;
}

SampleFormat GetSampleFormat(const ExportRecord* record)
{
    ImageKind kind = GetImageKind(record);
    if (kind < kKindRGB8 || kind > kKindGray32) {
        return kSampleNone;
    }
    // The remainder drops the colour and keeps the depth: kKindGray16 gives (5 - 1) % 3 + 1 = 2,
    // kSample16.
    return (kind - kKindRGB8) % 3 + kSample8;
}

OutputFormat GetOutputFormat(const ExportRecord* record)
{
    switch (GetSampleFormat(record)) {
    case kSample8:
    case kSample16:
        return kOutputPPM;
    case kSampleFloat:
        return kOutputPFM;
    default:
        return kOutputNone;
    }
}

int16_t CheckImageSupported(const ExportRecord* record)
{
    return GetImageKind(record) == kKindNone ? kResultBadMode : kResultOk;
}
