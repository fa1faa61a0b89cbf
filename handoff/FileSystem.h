// The file-system calls of the import folder: the temporary folder, folders and their files.
#ifndef LUMIVAST_FILE_SYSTEM_H
#define LUMIVAST_FILE_SYSTEM_H

#include <string>
#include <vector>

#include "handoff/ImportRules.h"
#include "handoff/PathString.h"
#include "handoff/TempFolder.h"

bool PathExists(const PathString& path);
bool CreateFolder(const PathString& path);
FileList ListFiles(const PathString& folder);
// The purge in its two steps: the names that may be images of this plug-in, then the deletion of
// one, decided on the handle it is deleted through by the import folder's rules; false when it stays.
std::vector<std::wstring> ListImageNames(const ImportFolderIdentity& folder);
bool DeleteOldImage(const ImportFolderIdentity& folder, const std::wstring& name);
// Deletes the file once its last handle is closed; the handle needs delete access.
bool MarkForDeletion(void* file);
// Deletes the images of this plug-in from before the hand-off window; every other entry stays:
// files of others, links, files with more links, sub-folders, and whatever is held.
void DeleteFilesInFolder(const PathString& folder);

#endif
