#include "MemoryExhaustion.h"

#include <cstdlib>

MemoryExhaustion::MemoryExhaustion()
{
    blocks.reserve(1 << 20); // room for the list before the heap is full
    for (size_t size = size_t(1) << 30; size >= (size_t(1) << 17); size /= 2) {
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
}
