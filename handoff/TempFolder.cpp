#include "handoff/TempFolder.h"

#include <windows.h>

#include "entry/ExportContext.h"
#include "handoff/AnsiText.h"

namespace {

// The first of the variables that the system takes the temporary folder from, for naming one
// too long to be given.
std::wstring TempVariable()
{
    for (const wchar_t* name : {L"TMP", L"TEMP", L"USERPROFILE"}) {
        std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
        DWORD size = static_cast<DWORD>(value.size());
        if (size != 0 && GetEnvironmentVariableW(name, &value[0], size) + 1 == size) {
            value.pop_back();
            return value;
        }
    }
    return {};
}

// A temporary folder of 260 characters or more, as far as the code page shows it, for the user.
EFolderFault LongTempFolder(PathString& folder)
{
    std::wstring value = TempVariable();
    if (value.empty()) {
        return FolderNotGiven;
    }
    ToAnsi(value, folder);
    folder = AddTrailingBackslash(folder);
    return FolderTooLong;
}

} // namespace

EFolderFault GetTempFolder(PathString& folder)
{
    folder.clear();
    wchar_t buffer[kPathBufferSize + 1] = {};
    DWORD length = GetTempPathW(kPathBufferSize + 1, buffer);
    // For a longer folder the system gives the length it needs, or (Wine) refuses with this error.
    if (length >= kPathBufferSize || (length == 0 && GetLastError() == ERROR_FILENAME_EXCED_RANGE)) {
        return LongTempFolder(folder);
    }
    if (length == 0) {
        return FolderNotGiven;
    }
    return AnsiFolderFrom(std::wstring(buffer, length), folder);
}
