// Taking a name for this export's image in the import folder, which other exports share.
#ifndef LUMIVAST_OUTPUT_CLAIM_H
#define LUMIVAST_OUTPUT_CLAIM_H

#include <cstdint>

#include "handoff/PathString.h"

struct OutputClaim {
    bool taken = false;
    PathString path;    // the name taken, or the one that failed
    uint32_t error = 0; // the system's error when nothing was taken
};

// Opens the file for writing under the path, or, while an earlier export's image there may still
// wait for its application, under the first numbered form of it that is free (Sunset-2.ppm,
// Sunset-3.ppm, ...). Each name is taken by creating the file exclusively, so two exports at
// once never share one. When no name is free, the failure of the path itself.
OutputClaim ClaimOutputFile(int32_t& descriptor, const PathString& path);

#endif
