// The file-system calls of the import folder: the temporary folder, folders and their files.
#ifndef LUMIVAST_FILE_SYSTEM_H
#define LUMIVAST_FILE_SYSTEM_H

#include "handoff/PathString.h"
#include "handoff/TempFolder.h"

bool PathExists(const PathString& path);
bool CreateFolder(const PathString& path);
FileList ListFiles(const PathString& folder);
// Both deletions leave the files written within the hand-off window.
void DeleteFilesInFolder(const PathString& folder);
// A junction or symbolic link to a folder elsewhere.
bool IsRedirectedFolder(const PathString& folder);
// Only the images this plug-in writes (.ppm, .pfm), never through a link.
void DeleteImagesInFolder(const PathString& folder);

#endif
