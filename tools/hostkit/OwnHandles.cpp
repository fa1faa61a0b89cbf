#include "tools/hostkit/OwnHandles.h"

namespace {

constexpr ULONG_PTR kHandleStep = 4;

// A new handle takes a free value low in the table, so a process's handles lie close together
// from the first value on; this many free values in a row lie past the last of them.
constexpr ULONG_PTR kFreeValuesPastTheLast = 1024;

} // namespace

std::vector<HANDLE> OwnHandles()
{
    std::vector<HANDLE> own;
    ULONG_PTR freeInARow = 0;
    for (ULONG_PTR value = kHandleStep; freeInARow < kFreeValuesPastTheLast; value += kHandleStep) {
        HANDLE handle = reinterpret_cast<HANDLE>(value);
        DWORD flags = 0;
        if (GetHandleInformation(handle, &flags)) {
            own.push_back(handle);
            freeInARow = 0;
        } else {
            ++freeInARow;
        }
    }
    return own;
}
