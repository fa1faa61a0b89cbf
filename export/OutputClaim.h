// Taking a name for this export's image in the import folder, which other exports share.
#ifndef LUMIVAST_OUTPUT_CLAIM_H
#define LUMIVAST_OUTPUT_CLAIM_H

#include <cstdint>

#include "handoff/PathString.h"

// Why no name was taken.
enum EClaimFault : uint32_t {
    ClaimFailed,    // the path itself failed for a reason of its own
    ClaimHeld,      // path: the first name that another program holds
    ClaimNamesKept, // path: the name; it and every numbered form stand taken by files the export does not delete
};

struct OutputClaim {
    bool taken = false;
    PathString path;    // the name taken, or the one that failed
    uint32_t error = 0; // the system's error when nothing was taken
    EClaimFault fault = ClaimFailed;
};

// Opens the file for writing under the path, or, while the name is held (an earlier export's image
// within its window, a file another program holds, anything the import folder's rules do not let
// the export replace), under the first numbered form of it that can be taken (Sunset-2.ppm,
// Sunset-3.ppm, ...; one that fails for another reason is passed over). Each name is taken by
// creating the file exclusively, so two exports at once never share one. When the path itself
// fails for another reason, that failure; when no name can be taken, the first that another
// program holds, else the path with every name kept.
OutputClaim ClaimOutputFile(int32_t& descriptor, const PathString& path);

#endif
