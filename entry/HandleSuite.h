// Memory blocks through the host's handle suite, or Windows global memory when the host's
// suite cannot be used.
#ifndef LUMIVAST_HANDLE_SUITE_H
#define LUMIVAST_HANDLE_SUITE_H

#include <cstddef>

#include "entry/HostApi.h"

bool HandleProcsUsable(const HandleProcs* suite);
HostHandle HandleNew(const HandleProcs* suite, size_t size);
void HandleDispose(const HandleProcs* suite, HostHandle handle);
void* HandleLock(const HandleProcs* suite, HostHandle handle, bool moveHigh);
void HandleUnlock(const HandleProcs* suite, HostHandle handle);

HostHandle FallbackHandleNew(size_t size);
void FallbackHandleDispose(HostHandle handle);

#endif
