// Taking a name for this export's image in the import folder, which other exports share.
#ifndef LUMIVAST_OUTPUT_CLAIM_H
#define LUMIVAST_OUTPUT_CLAIM_H

#include <cstdint>

#include "handoff/FileId.h"
#include "handoff/PathString.h"

// Why no name was taken.
enum EClaimFault : uint32_t {
    ClaimFailed,      // the path itself failed for a reason of its own
    ClaimHeld,        // path: the first name that another program holds
    ClaimNamesRecent, // path: the name; it and its numbered forms are taken, some by recent images of the export's
    ClaimNamesKept,   // path: the name; it and its numbered forms are taken by files the export does not delete
};

struct OutputClaim {
    bool taken = false;
    PathString path;      // the name taken, or the one that failed
    uint32_t error = 0;   // the system's error when nothing was taken
    EClaimFault fault = ClaimFailed;
    unsigned lastTried = 1; // the highest number tried when every name was taken (1: the name alone)
    FileId file;          // the file created, when taken
};

// Opens the file for writing under the path, or, while the name is taken (an earlier export's image
// within its window, a file another program holds, anything the import folder's rules do not let
// the export replace), under the first numbered form of it that can be taken (Sunset-2.ppm,
// Sunset-3.ppm, ...; one that fails for another reason is passed over). Each name is taken by
// creating the file exclusively, so two exports at once never share one. When the path itself
// fails for another reason, that failure; when no name can be taken, the first that another
// program holds, else the path and why every name is taken.
OutputClaim ClaimOutputFile(int32_t& descriptor, const PathString& path);

#endif
