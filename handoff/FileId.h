// Which file a handle has open: its volume and its number there.
#ifndef LUMIVAST_FILE_ID_H
#define LUMIVAST_FILE_ID_H

#include <cstdint>

struct FileId {
    uint32_t volume = 0;
    uint64_t index = 0;
};

#endif
