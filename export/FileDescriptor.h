// Guarded operations on a C run-time file descriptor held by the caller.
#ifndef LUMIVAST_FILE_DESCRIPTOR_H
#define LUMIVAST_FILE_DESCRIPTOR_H

#include <cstdint>

#include "handoff/PathString.h"

bool FileOpen(int32_t& descriptor, const PathString& path, bool create, bool write);
// Only a file that does not exist yet, so that of two callers at once only one gets the name.
bool FileCreateNew(int32_t& descriptor, const PathString& path);
// Seconds since 1970 of the last write, in UTC.
int64_t FileWriteTime(int32_t descriptor);
bool FileCutToZero(int32_t descriptor);
// The system's error for a file that another program holds open.
bool IsHeldFileError(uint32_t error);
bool FileClose(int32_t& descriptor);
bool FileWrite(int32_t descriptor, const void* data, uint32_t count);
bool FileRead(int32_t descriptor, void* buffer, uint32_t count);
uint32_t FileLength(int32_t descriptor);

#endif
