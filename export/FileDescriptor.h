// Guarded operations on a C run-time file descriptor held by the caller.
#ifndef LUMIVAST_FILE_DESCRIPTOR_H
#define LUMIVAST_FILE_DESCRIPTOR_H

#include <cstdint>

#include "handoff/PathString.h"

bool FileOpen(int32_t& descriptor, const PathString& path, bool create, bool write);
bool FileClose(int32_t& descriptor);
bool FileWrite(int32_t descriptor, const void* data, uint32_t count);
bool FileRead(int32_t descriptor, void* buffer, uint32_t count);
uint32_t FileLength(int32_t descriptor);

#endif
