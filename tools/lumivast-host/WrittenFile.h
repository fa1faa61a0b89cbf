// The image file that this export writes, as the host sees it: the file of an image's name that
// the module holds open while it asks for pixels and that was not open before. The import folder
// may hold other exports' files, written at the same time or just before; none of them is this one.
#ifndef LUMIVAST_WRITTEN_FILE_H
#define LUMIVAST_WRITTEN_FILE_H

#include <windows.h>

#include <map>
#include <string>

// The files this process has open, by handle: their names without folders.
using OpenFiles = std::map<HANDLE, std::wstring>;

OpenFiles ListOpenFiles();
// The name of the image file open now that was not open before; empty when there is none.
std::wstring NewImageFile(const OpenFiles& before);

#endif
