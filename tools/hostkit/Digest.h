// A digest of a file's bytes (64-bit FNV-1a, as 16 hex digits), so that a report names exactly
// which image was read.
#ifndef LUMIVAST_DIGEST_H
#define LUMIVAST_DIGEST_H

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string Digest(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

#endif
