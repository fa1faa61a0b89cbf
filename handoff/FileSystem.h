// The file-system calls of the import folder: the temporary folder, folders and their files.
#ifndef LUMIVAST_FILE_SYSTEM_H
#define LUMIVAST_FILE_SYSTEM_H

#include "handoff/PathString.h"

bool GetTempFolder(PathString& folder);
bool PathExists(const PathString& path);
bool CreateFolder(const PathString& path);
FileList ListFiles(const PathString& folder);
void DeleteFilesInFolder(const PathString& folder);

#endif
