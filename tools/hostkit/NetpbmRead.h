// The PGM, PPM and PAM readers, given the whole file with the cursor after the magic, and the
// size and raster checks that the PFM reader shares.
#ifndef LUMIVAST_HOSTKIT_NETPBM_READ_H
#define LUMIVAST_HOSTKIT_NETPBM_READ_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/hostkit/HeaderScan.h"
#include "tools/hostkit/ImageFile.h"

ImageRead ReadPnm(HeaderCursor& cursor, int16_t planes);
ImageRead ReadPam(HeaderCursor& cursor);

// Width and height, each from 1 to the largest signed 32-bit number.
bool TakeImageSize(HeaderCursor& cursor, HostImage& image, std::string& fault);
// The raster needs this many bytes; true when the file holds them.
bool CheckRasterLength(const HeaderCursor& cursor, const HostImage& image, size_t fileSampleBytes,
                       std::string& fault);

#endif
