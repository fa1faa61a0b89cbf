#include "host/ModuleStrings.h"

#include <vector>

#include "host/ModuleInstance.h"

std::string LoadModuleString(UINT number, int bufferSize)
{
    std::vector<char> buffer(static_cast<size_t>(bufferSize), '\0');
    if (number > 0) {
        LoadStringA(GetModuleInstance(), number, buffer.data(), bufferSize);
    }
    buffer.back() = '\0';
    return buffer.data();
}
