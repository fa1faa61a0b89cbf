// Reads the fields of a fuzz input from its front; what is missing at the end reads as zero.
#ifndef LUMIVAST_FUZZ_INPUT_H
#define LUMIVAST_FUZZ_INPUT_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

struct FuzzInput {
    const uint8_t* data;
    size_t size;

    template <typename T> T Take()
    {
        T value{};
        size_t count = size < sizeof(T) ? size : sizeof(T);
        std::memcpy(&value, data, count);
        Skip(count);
        return value;
    }

    std::string TakeText(size_t length)
    {
        size_t count = size < length ? size : length;
        std::string text(reinterpret_cast<const char*>(data), count);
        Skip(count);
        return text;
    }

    std::string Rest() { return TakeText(size); }

    void Skip(size_t count)
    {
        data += count;
        size -= count;
    }
};

// A broken promise of the code under test: the fuzzer reports it as a crash with this input.
inline void Require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

#endif
