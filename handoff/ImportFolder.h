// The import folder under the temporary folder, and the output file's path in it.
#ifndef LUMIVAST_IMPORT_FOLDER_H
#define LUMIVAST_IMPORT_FOLDER_H

#include <cstdint>

#include "handoff/PathString.h"

struct ExportContext;

bool PrepareImportFolder(PathString& folder, bool purge);
int16_t BuildOutputPath(ExportContext* context);

#endif
