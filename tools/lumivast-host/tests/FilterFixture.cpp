// A module that registers as a filter, not as an export module: the host must refuse it
// before any of its code runs.
#include <cstdint>

extern "C" __declspec(dllexport) void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result)
{
    *result = 0;
}
