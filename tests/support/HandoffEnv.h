// Folders and files for the tests of the import folder and the application hand-off.
#ifndef LUMIVAST_HANDOFF_ENV_H
#define LUMIVAST_HANDOFF_ENV_H

#include <string>

// A new folder under the build tree whose path has exactly the given length (at least the
// fresh folder's own length plus 2), without a trailing backslash.
std::string FolderOfLength(const std::string& name, size_t length);
// Points TMP and TEMP of this process at the folder.
void PointTempAt(const std::string& folder);
// Makes the path a symbolic link to /dev/full: it opens for writing and every write fails.
bool LinkToDevFull(const std::string& path);
bool RemoveLink(const std::string& path);

#endif
