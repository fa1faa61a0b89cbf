// Guarded operations on a C run-time file descriptor held by the caller.
#ifndef LUMIVAST_FILE_DESCRIPTOR_H
#define LUMIVAST_FILE_DESCRIPTOR_H

#include <cstdint>
#include <string>

#include "handoff/PathString.h"

bool FileOpen(int32_t& descriptor, const PathString& path, bool create, bool write);
// Only a file that does not exist yet, so that of two callers at once only one gets the name, and
// never through a link that stands under the name; false with the system's error.
bool FileCreateNew(int32_t& descriptor, const std::wstring& path);
bool FileClose(int32_t& descriptor);
// Deletes the file through the descriptor's own handle, then closes it: the name and the space
// come free as soon as no other program has it open. False when the file stays; closed either way.
bool FileDiscard(int32_t& descriptor);
bool FileWrite(int32_t descriptor, const void* data, uint32_t count);
bool FileRead(int32_t descriptor, void* buffer, uint32_t count);
uint32_t FileLength(int32_t descriptor);

#endif
