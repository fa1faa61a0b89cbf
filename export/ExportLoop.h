// Pulls the image from the host band by band into the open output file: as many whole rows
// per request as the band budget and the host's maxData allow, or pieces of a row that is
// wider than that; each band is written on a thread of its own while the next is requested.
#ifndef LUMIVAST_EXPORT_LOOP_H
#define LUMIVAST_EXPORT_LOOP_H

#include <cstdint>

#include "entry/HostApi.h"

struct ExportContext;
class IConvertBuffer;

// The most host bytes one request asks for, which Prepare lowers maxData to: large enough
// that a 48-megapixel image of any kind takes a few dozen requests.
constexpr int32_t kBandInputBytes = 1 << 24;
// The most converted bytes of one band.
constexpr uint32_t kBandOutputBytes = 12u << 20;

struct ChunkRequest {
    HostRect32 rect;
    int16_t loPlane;
    int16_t hiPlane;
};

int16_t ExportImage(ExportContext* context);
IConvertBuffer* CreateConvertBuffer(const ExportRecord* record);
void ReleaseConvertBuffer(IConvertBuffer** buffer);
int16_t RequestChunk(ExportContext* context, const ChunkRequest* request, void** data, int32_t* rowBytes);
int16_t CheckAbort(const ExportRecord* record);

#endif
