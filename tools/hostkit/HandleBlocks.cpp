/*
 * Implements the handle suite on heap blocks. A handle is the address of a Block whose vector owns
 * the bytes, so resizing can move the bytes while the handle stays valid. MakeHandleProcs gathers
 * the functions into the table that a plug-in calls.
 */
#include "tools/hostkit/HandleBlocks.h"

#include <new>
#include <vector>

namespace {

struct Block {
    std::vector<uint8_t> bytes;
};

HostHandle NewBlock(int32_t size)
{
    if (size < 0) {
        return nullptr;
    }
    auto* block = new (std::nothrow) Block;
    if (block == nullptr) {
        return nullptr;
    }
    // The allocation failure is caught here and becomes a null handle, so no exception crosses
    // into the plug-in.
    try {
        block->bytes.assign(static_cast<size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        delete block;
        return nullptr;
    }
    return block;
}

void DisposeBlock(HostHandle handle)
{
    delete static_cast<Block*>(handle);
}

int32_t BlockSize(HostHandle handle)
{
    return static_cast<int32_t>(static_cast<Block*>(handle)->bytes.size());
}

int16_t ResizeBlock(HostHandle handle, int32_t size)
{
    if (size < 0) {
        return kResultParam;
    }
    try {
        // Added bytes are zero, and a failed resize leaves the old contents in place. Growing may
        // move the bytes, so a pointer from LockBlock must be fetched again.
        static_cast<Block*>(handle)->bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return kResultMemory;
    }
    return kResultOk;
}

void* LockBlock(HostHandle handle, HostBoolean moveHigh)
{
    return static_cast<Block*>(handle)->bytes.data();
}

void UnlockBlock(HostHandle handle) {}

} // namespace

HandleProcs MakeHandleProcs()
{
    HandleProcs suite{};
    suite.handleProcsVersion = 1;
    suite.numHandleProcs = 8;
    suite.newProc = NewBlock;
    suite.disposeProc = DisposeBlock;
    suite.getSizeProc = BlockSize;
    suite.setSizeProc = ResizeBlock;
    suite.lockProc = LockBlock;
    suite.unlockProc = UnlockBlock;
    return suite;
}
