/*
 * Signals by creating an empty file and waits by polling for its path, until the file appears or
 * the time budget is spent.
 */
#include "tools/hostkit/Marker.h"

#include <windows.h>

namespace {

constexpr DWORD kGiveUpMs = 300000;
constexpr DWORD kLookEveryMs = 20;

} // namespace

bool WriteMarker(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE && CloseHandle(file);
}

bool WaitForMarker(const std::string& path)
{
    // Only the requested sleep is counted: 300000 / 20 gives at most 15000 looks.
    for (DWORD waited = 0; waited < kGiveUpMs; waited += kLookEveryMs) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        Sleep(kLookEveryMs);
    }
    return false;
}
