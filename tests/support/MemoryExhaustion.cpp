#include "MemoryExhaustion.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "TestEnv.h"

namespace {

// Sets the soft limit of this process's address space from the Linux side, which finds the
// process as the only one that maps this program's file (Wine opens files in its server,
// so the process cannot learn its own Linux id from /proc/self). The limit may use $pid.
bool LimitAddressSpace(const std::string& limit)
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return RunUnixCommand("pid=$(grep -l -F '" + ToUnixPath(program) +
                          "' /proc/[0-9]*/maps 2>/dev/null | cut -d/ -f3); [ $(echo $pid | wc -w) -eq 1 ] && "
                          "prlimit --pid $pid --as=" + limit + ":") == 0;
}

} // namespace

// The address space is capped first at what the process uses now plus 256 MiB: filling the
// rest is then quick and takes little memory, also in a 64-bit address space, where the
// allocator's own bookkeeping would otherwise grow by gigabytes.
MemoryExhaustion::MemoryExhaustion(size_t smallest)
{
    if (!LimitAddressSpace("$(( $(awk '/^VmSize/ {print $2}' /proc/$pid/status) * 1024 + 268435456 ))")) {
        ADD_FAILURE() << "cannot limit the address space of this process";
        return;
    }
    blocks.reserve(1 << 20); // room for the list before the heap is full
    // Down to 64 KiB by default: a gap of up to 128 KiB could still hold an 8- or 16-bit
    // conversion buffer, and the export would go on; smaller allocations are left to succeed,
    // since the run-time's own small ones are not all checked.
    for (size_t size = size_t(1) << 30; size >= smallest; size /= 2) {
        while (void* block = std::malloc(size)) {
            blocks.push_back(block);
        }
    }
}

MemoryExhaustion::~MemoryExhaustion()
{
    for (void* block : blocks) {
        std::free(block);
    }
    EXPECT_TRUE(LimitAddressSpace("unlimited"));
}
