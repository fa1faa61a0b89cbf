// The import folder under the temporary folder, and the output file's path in it.
#ifndef LUMIVAST_IMPORT_FOLDER_H
#define LUMIVAST_IMPORT_FOLDER_H

#include <cstdint>

#include "handoff/PathString.h"

struct ExportContext;

// Why the import folder is not in place.
enum EImportFault : uint32_t {
    ImportNoFault = 0,
    ImportNoTemp,         // the system gave no temporary folder, or one whose code page form is too long
    ImportTempMissing,    // path: the temporary folder
    ImportTempNoAnsiName, // path: the temporary folder as far as the code page shows it
    ImportTempTooLong,    // path: the temporary folder of 260 characters or more, as far as the code page shows it
    ImportTempAnsiTooLong, // path: the temporary folder, of 260 bytes or more in the code page
    ImportNotCreated,     // path: the import folder; number: the system's error
    ImportNoRoom,         // path: the import folder, which leaves no room for a file name in a path
    ImportLinkGone,       // path: the import folder, a link that leads to nothing; target: where, when known
};

struct ImportFailure {
    EImportFault fault = ImportNoFault;
    PathString path;
    uint32_t number = 0;
    PathString target;
};

// The folder in place, its older images of this plug-in deleted when purge is set.
bool PrepareImportFolder(PathString& folder, bool purge, ImportFailure& failure);
// 0, or -50 with the reason in the host's words when the import folder is not in place or
// leaves no room for the file's name.
int16_t BuildOutputPath(ExportContext* context);

#endif
