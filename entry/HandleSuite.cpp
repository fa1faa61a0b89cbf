/*
 * Gives out memory blocks behind one set of calls, served by the host's suite when
 * HandleProcsUsable accepts it and by Windows global memory otherwise. The choice is made afresh
 * in each call from the suite passed in, so a handle must be locked, unlocked and disposed of with
 * the suite it was created with; a fallback handle is not one the host's procs know. A fallback
 * handle is made of two global blocks, a header and the data it points to.
 */
#include "entry/HandleSuite.h"

#include <windows.h>

namespace {

// A fallback handle is a header block whose first member is the data block's address;
// both stay locked for their whole life.
struct FallbackHeader {
    void* data;
};

void* GlobalBlockNew(size_t size)
{
    // A moveable block is known by a handle, so it has to be locked to get an address.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (memory == nullptr) {
        return nullptr;
    }
    void* block = GlobalLock(memory);
    if (block == nullptr) {
        GlobalFree(memory);
    }
    return block;
}

void GlobalBlockDispose(void* block)
{
    // The address is enough to find the global handle again, so callers need not keep it. The one
    // unlock balances the lock in GlobalBlockNew.
    HGLOBAL memory = GlobalHandle(block);
    GlobalUnlock(memory);
    GlobalFree(memory);
}

} // namespace

bool HandleProcsUsable(const HandleProcs* suite)
{
    // lockProc and unlockProc are called too, so a suite without them is not used either.
    return suite != nullptr && suite->handleProcsVersion == 1 && suite->numHandleProcs >= 8 && suite->newProc != nullptr &&
           suite->disposeProc != nullptr && suite->getSizeProc != nullptr && suite->setSizeProc != nullptr &&
           suite->lockProc != nullptr && suite->unlockProc != nullptr;
}

HostHandle HandleNew(const HandleProcs* suite, size_t size)
{
    if (HandleProcsUsable(suite)) {
        return suite->newProc(static_cast<int32_t>(size));
    }
    return FallbackHandleNew(size);
}

void HandleDispose(const HandleProcs* suite, HostHandle handle)
{
    if (HandleProcsUsable(suite)) {
        suite->disposeProc(handle);
    } else {
        FallbackHandleDispose(handle);
    }
}

void* HandleLock(const HandleProcs* suite, HostHandle handle, bool moveHigh)
{
    if (HandleProcsUsable(suite)) {
        return suite->lockProc(handle, moveHigh ? 1 : 0);
    }
    // The data block has been locked since its creation, so its address is simply read; moveHigh
    // has no effect here, and the handle must not be null.
    return static_cast<FallbackHeader*>(handle)->data;
}

void HandleUnlock(const HandleProcs* suite, HostHandle handle)
{
    if (HandleProcsUsable(suite)) {
        suite->unlockProc(handle);
    }
}

HostHandle FallbackHandleNew(size_t size)
{
    auto* header = static_cast<FallbackHeader*>(GlobalBlockNew(sizeof(FallbackHeader)));
    if (header == nullptr) {
        return nullptr;
    }
    header->data = GlobalBlockNew(size);
    if (header->data == nullptr) {
        // A caller gets a complete handle or null, never a header without data.
        GlobalBlockDispose(header);
        return nullptr;
    }
    return header;
}

void FallbackHandleDispose(HostHandle handle)
{
    if (handle == nullptr) {
        return;
    }
    auto* header = static_cast<FallbackHeader*>(handle);
    if (header->data != nullptr) {
        GlobalBlockDispose(header->data);
    }
    // The header goes last, because it holds the only address of the data block.
    GlobalBlockDispose(header);
}
