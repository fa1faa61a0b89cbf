// The file-system calls of the import folder: the temporary folder, folders and their files.
#ifndef LUMIVAST_FILE_SYSTEM_H
#define LUMIVAST_FILE_SYSTEM_H

#include <cstdint>
#include <string>
#include <vector>

#include "handoff/ImportRules.h"
#include "handoff/PathString.h"
#include "handoff/TempFolder.h"

bool PathExists(const PathString& path);
bool CreateFolder(const PathString& path);
// The system's error for a name at which something stands already.
bool IsExistsError(uint32_t error);
FileList ListFiles(const PathString& folder);
// The purge in its two steps: the names that may be images of this plug-in, then the deletion of
// one, decided on the handle it is deleted through by the import folder's rules. ERROR_SUCCESS
// when it is deleted; the system's error when another program holds it (open, or mapped: its
// deletion refused though it is not read-only); ERROR_FILE_EXISTS when the rules keep it, or it
// is read-only.
std::vector<std::wstring> ListImageNames(const ImportFolderIdentity& folder);
uint32_t DeleteOldImage(const ImportFolderIdentity& folder, const std::wstring& name);
// Deletes the file once its last handle is closed; the handle needs delete access.
bool MarkForDeletion(void* file);
// Deletes the images of this plug-in from before the hand-off window; every other entry stays:
// files of others, links, files with more links, sub-folders, and whatever is held.
void DeleteFilesInFolder(const PathString& folder);

#endif
