// What kind of image the host holds, and what follows from it for the export.
#ifndef LUMIVAST_IMAGE_KIND_H
#define LUMIVAST_IMAGE_KIND_H

#include <cstdint>

#include "entry/HostApi.h"

using ImageKind = int32_t;
using ColorClass = int32_t;
using SampleFormat = int32_t;
using OutputFormat = int32_t;

// These values are calculated with, not just compared: each colour takes three consecutive numbers
// in the order 8, 16, 32 bits, and RGB comes directly before gray. Reordering them or inserting
// one breaks the range checks and the remainder in GetSampleFormat.
constexpr ImageKind kKindNone = 0;
constexpr ImageKind kKindRGB8 = 1;
constexpr ImageKind kKindRGB16 = 2;
constexpr ImageKind kKindRGB32 = 3;
constexpr ImageKind kKindGray8 = 4;
constexpr ImageKind kKindGray16 = 5;
constexpr ImageKind kKindGray32 = 6;

constexpr ColorClass kColorNone = 0;
constexpr ColorClass kColorRGB = 1;
constexpr ColorClass kColorGray = 2;

// The three formats follow the depth order of the kinds, because GetSampleFormat adds an offset of
// 0 to 2 to kSample8.
constexpr SampleFormat kSampleNone = 0;
constexpr SampleFormat kSample8 = 1;
constexpr SampleFormat kSample16 = 2;
constexpr SampleFormat kSampleFloat = 3;

// Colour plays no part here: gray and RGB images of the same depth get the same output format.
constexpr OutputFormat kOutputNone = 0;
constexpr OutputFormat kOutputPPM = 1;
constexpr OutputFormat kOutputPFM = 2;

bool IsRGBImage(const ExportRecord* record);
bool IsGrayImage(const ExportRecord* record);
ImageKind GetImageKind(const ExportRecord* record);
ColorClass GetColorClass(const ExportRecord* record);
SampleFormat GetSampleFormat(const ExportRecord* record);
OutputFormat GetOutputFormat(const ExportRecord* record);
int16_t CheckImageSupported(const ExportRecord* record);

#endif
