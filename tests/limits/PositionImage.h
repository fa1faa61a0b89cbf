// An image whose samples follow from their place (column, row and plane), so that a host can
// serve, and a check expect, any part of an image far larger than memory.
#ifndef LUMIVAST_POSITION_IMAGE_H
#define LUMIVAST_POSITION_IMAGE_H

#include <cstdint>
#include <vector>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

// Writes the host's sample at x, y and plane (its depth's bytes, in the machine's order); the
// image gives the kind and size, its samples stay empty.
void PositionSample(const HostImage& image, int32_t x, int32_t y, int plane, uint8_t* out);
// Serves theRect32 and loPlane to hiPlane as ServeChunk does, from the samples' places.
int16_t ServePositionChunk(const HostImage& image, ExportRecord& record, std::vector<uint8_t>& served);

#endif
