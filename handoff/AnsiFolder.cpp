#include "handoff/AnsiFolder.h"

#include <windows.h>

#include "entry/ExportContext.h"
#include "handoff/AnsiText.h"

namespace {

// ERROR_SUCCESS with the short name, else what failed.
DWORD ShortName(const std::wstring& wide, std::wstring& shortName)
{
    wchar_t buffer[kPathBufferSize];
    DWORD length = GetShortPathNameW(wide.c_str(), buffer, kPathBufferSize);
    if (length == 0) {
        return GetLastError();
    }
    if (length >= kPathBufferSize) {
        return ERROR_FILENAME_EXCED_RANGE;
    }
    shortName.assign(buffer, length);
    return ERROR_SUCCESS;
}

// The folder ending in a backslash, when it fits a path buffer; a double-byte code page can make
// it too long for one with fewer characters than that.
EFolderFault UsableFolder(const PathString& ansi, PathString& folder)
{
    folder = AddTrailingBackslash(ansi);
    if (folder.empty()) {
        return FolderNotGiven;
    }
    return folder.size() >= kPathBufferSize ? FolderAnsiTooLong : FolderNoFault;
}

} // namespace

EFolderFault AnsiFolderFrom(const std::wstring& wide, PathString& folder)
{
    folder.clear();
    PathString ansi;
    if (ToAnsi(wide, ansi)) {
        return UsableFolder(ansi, folder);
    }
    std::wstring shortName;
    PathString shortAnsi;
    DWORD error = ShortName(wide, shortName);
    if (error == ERROR_SUCCESS && ToAnsi(shortName, shortAnsi)) {
        return UsableFolder(shortAnsi, folder);
    }
    folder = AddTrailingBackslash(ansi);
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return missing ? FolderMissing : FolderNoAnsiName;
}
