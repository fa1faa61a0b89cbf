// The readers of each input format, given the whole file; the cursor stands after the magic.
#ifndef LUMIVAST_HOSTKIT_FORMAT_READERS_H
#define LUMIVAST_HOSTKIT_FORMAT_READERS_H

#include <cstdint>

#include "tools/hostkit/HeaderScan.h"
#include "tools/hostkit/ImageFile.h"

ImageRead ReadPnm(HeaderCursor& cursor, int16_t planes);
ImageRead ReadPam(HeaderCursor& cursor);
ImageRead ReadPfm(HeaderCursor& cursor, int16_t planes);

ImageRead RefuseImage(const std::string& fault);

// Width and height, each from 1 to the largest signed 32-bit number.
bool TakeImageSize(HeaderCursor& cursor, HostImage& image, std::string& fault);
// The raster needs this many bytes; true when the file holds them.
bool CheckRasterLength(const HeaderCursor& cursor, const HostImage& image, size_t fileSampleBytes,
                       std::string& fault);

#endif
