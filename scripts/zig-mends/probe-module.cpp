// A module that throws and catches once, so that the C++ runtime's exception globals exist when
// the host frees it.
#include <stdexcept>

extern "C" __declspec(dllexport) int Probe(int value)
{
    try {
        if (value > 0) {
            throw std::runtime_error("probe");
        }
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}
