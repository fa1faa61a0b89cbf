// Guards throw EError; only PluginMain catches it.
#ifndef LUMIVAST_ERROR_H
#define LUMIVAST_ERROR_H

#include <cstdint>

enum EError : int16_t {
    kEErrorGuard = -1715,
};

inline void ThrowIf(bool failed)
{
    if (failed) {
        throw kEErrorGuard;
    }
}

inline void ThrowIfNull(const void* pointer)
{
    ThrowIf(pointer == nullptr);
}

#endif
