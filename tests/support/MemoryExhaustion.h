// Takes every block down to the given size that the shared C run-time heap can give, and gives
// them back: a buffer larger than twice that size then cannot be made (by default the
// conversion buffer and the room for a file's name), while small allocations, such as the one
// for a thrown exception, still work.
#ifndef LUMIVAST_MEMORY_EXHAUSTION_H
#define LUMIVAST_MEMORY_EXHAUSTION_H

#include <cstddef>
#include <vector>

class MemoryExhaustion {
public:
    explicit MemoryExhaustion(size_t smallest = size_t(1) << 16);
    ~MemoryExhaustion();
    MemoryExhaustion(const MemoryExhaustion&) = delete;
    MemoryExhaustion& operator=(const MemoryExhaustion&) = delete;

private:
    std::vector<void*> blocks;
};

#endif
