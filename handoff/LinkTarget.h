// Where a link (a junction, a symbolic link, a mounted volume) leads, as its reparse data says.
#ifndef LUMIVAST_LINK_TARGET_H
#define LUMIVAST_LINK_TARGET_H

#include <cstddef>
#include <string>

// The target of the reparse data of a junction or a symbolic link: its name for the user, else the
// system's own in the form a user types (a share as \\srv\share, a volume as \\?\Volume{...}\);
// false for data of another kind or cut short.
bool LinkTargetFromReparseData(const void* data, size_t size, std::wstring& target);
// The target of the link at the path, without following it, a volume by its drive letter when it
// has one; false when the system does not tell.
bool ReadLinkTarget(const std::wstring& path, std::wstring& target);
// A path on a volume named by its GUID (\\?\Volume{...}\...) on the volume's first drive letter or
// folder it is mounted at; the path as it is when the volume has none or it is no such path.
std::wstring PathByMountPoint(const std::wstring& path);

#endif
