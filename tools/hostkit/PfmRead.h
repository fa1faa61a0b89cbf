// The PFM reader, given the whole file with the cursor after the magic.
#ifndef LUMIVAST_HOSTKIT_PFM_READ_H
#define LUMIVAST_HOSTKIT_PFM_READ_H

#include <cstdint>

#include "tools/hostkit/HeaderScan.h"
#include "tools/hostkit/ImageFile.h"

ImageRead ReadPfm(HeaderCursor& cursor, int16_t planes);

#endif
