// The file-system calls of the import folder: the temporary folder, folders and their files.
#ifndef LUMIVAST_FILE_SYSTEM_H
#define LUMIVAST_FILE_SYSTEM_H

#include <cstdint>
#include <string>
#include <vector>

#include "handoff/FileId.h"
#include "handoff/ImportRules.h"
#include "handoff/PathString.h"
#include "handoff/TempFolder.h"

bool PathExists(const PathString& path);
bool CreateFolder(const PathString& path);
// The system's error for a name at which something stands already.
bool IsExistsError(uint32_t error);
FileList ListFiles(const PathString& folder);
// What the purge and the claim leave under a name, and why.
enum class EEntryFate {
    Deleted, // an old image of the export's, deleted
    Recent,  // an image of the export's from within the hand-off window
    Kept,    // anything else: not the export's, read-only, or its deletion refused (a mapped file)
    Held,    // another program holds it: a sharing or lock violation
};

struct EntryOutcome {
    EEntryFate fate;
    uint32_t error; // the system's error when held
};

// The purge in its two steps: the names that may be images of this plug-in, then the deletion of
// one, decided on the handle it is read and deleted through by the import folder's rules.
std::vector<std::wstring> ListImageNames(const ImportFolderIdentity& folder);
EntryOutcome DeleteOldImage(const ImportFolderIdentity& folder, const std::wstring& name);
// Deletes the file through a handle with delete access: at once where the file system takes
// POSIX semantics (the name is free though another program still has the file open), else once
// its last handle is closed. False with the system's error when the file stays.
bool MarkForDeletion(void* file);
bool MarkForPosixDeletion(void* file);
bool MarkForPendingDeletion(void* file);

bool ReadFileId(void* file, FileId& id);
// Deletes the file under the path when it is still the one of the ID; false when it stays.
bool DeleteIfSameFile(const std::wstring& path, const FileId& id);
// Deletes the images of this plug-in from before the hand-off window; every other entry stays:
// files of others, links, files with more links, sub-folders, and whatever is held.
void DeleteFilesInFolder(const PathString& folder);

#endif
