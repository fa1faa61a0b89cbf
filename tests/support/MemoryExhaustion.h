// Takes every block of 128 KiB or more that the shared C run-time heap can give, and gives
// them back: the conversion buffer then cannot be made, while small allocations, such as
// the one for a thrown exception, still work.
#ifndef LUMIVAST_MEMORY_EXHAUSTION_H
#define LUMIVAST_MEMORY_EXHAUSTION_H

#include <vector>

class MemoryExhaustion {
public:
    MemoryExhaustion();
    ~MemoryExhaustion();
    MemoryExhaustion(const MemoryExhaustion&) = delete;
    MemoryExhaustion& operator=(const MemoryExhaustion&) = delete;

private:
    std::vector<void*> blocks;
};

#endif
