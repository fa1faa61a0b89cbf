// Serving pixels at advanceState: the rectangle and planes that the record asks for.
#ifndef LUMIVAST_HOSTKIT_CHUNK_SERVER_H
#define LUMIVAST_HOSTKIT_CHUNK_SERVER_H

#include <cstdint>
#include <vector>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

// Whether theRect32 and loPlane to hiPlane lie inside the image and its planes.
bool RequestFits(const HostImage& image, const ExportRecord& record);
// Copies the samples of theRect32 and loPlane to hiPlane into served, interleaved, rows one after
// another without padding, and points the record's data and rowBytes at them. Gives 0, or -50
// for a request outside the image or its planes, which leaves data and rowBytes unchanged.
int16_t ServeChunk(const HostImage& image, ExportRecord& record, std::vector<uint8_t>& served);

#endif
