// Pulls the image from the host row by row, in chunks, into the open output file.
#ifndef LUMIVAST_EXPORT_LOOP_H
#define LUMIVAST_EXPORT_LOOP_H

#include <cstdint>

#include "entry/HostApi.h"

struct ExportContext;
class IConvertBuffer;

struct ChunkRequest {
    HostRect32 rect;
    int16_t loPlane;
    int16_t hiPlane;
};

int16_t ExportImage(ExportContext* context);
IConvertBuffer* CreateConvertBuffer(const ExportRecord* record);
void ReleaseConvertBuffer(IConvertBuffer** buffer);
int16_t RequestChunk(ExportContext* context, const ChunkRequest* request, void** data, int32_t* rowBytes);
int16_t ConvertChunk(ExportContext* context, void** data, uint32_t* byteCount, uint32_t pixelCount);
int16_t CheckAbort(const ExportRecord* record);

#endif
