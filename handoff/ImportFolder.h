// The import folder under the temporary folder, and the output file's name in it.
#ifndef LUMIVAST_IMPORT_FOLDER_H
#define LUMIVAST_IMPORT_FOLDER_H

#include <cstdint>

#include "entry/HostApi.h"
#include "handoff/PathString.h"

struct ExportContext;

bool PrepareImportFolder(PathString& folder, bool purge);
bool MakeOutputFileName(const ExportRecord* record, PathString& name);
int16_t BuildOutputPath(ExportContext* context);

#endif
