// What every export's requests must be: the image in order, each request whole rows or a piece
// of one row, every plane, and never more bytes than the host's maxData allowed.
#ifndef LUMIVAST_REQUEST_CHECK_H
#define LUMIVAST_REQUEST_CHECK_H

#include <cstdint>

#include "SimHost.h"

// The requests of a complete export cover the image exactly once, top to bottom and left to
// right, within maxData; bandRows whole rows each (the last band the rest), or, when bandRows
// is 0, pieces of single rows.
void ExpectBands(const SimHost& host, int32_t bandRows);
// Rows per band for a host that offers maxData and an image of that kind: what fits maxData.
int32_t RowsWithin(int32_t maxData, const HostImage& image);

#endif
