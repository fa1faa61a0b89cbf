#include "handoff/TempFolder.h"

#include <windows.h>

#include "entry/ExportContext.h"
#include "handoff/AnsiText.h"

namespace {

// The variable's value; empty when it is not set or set to nothing.
std::wstring Variable(const wchar_t* name)
{
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    DWORD size = static_cast<DWORD>(value.size());
    if (size <= 1 || GetEnvironmentVariableW(name, &value[0], size) + 1 != size) {
        return {};
    }
    value.pop_back();
    return value;
}

std::wstring WindowsFolder()
{
    wchar_t buffer[kPathBufferSize] = {};
    UINT length = GetWindowsDirectoryW(buffer, kPathBufferSize);
    return length < kPathBufferSize ? std::wstring(buffer, length) : std::wstring();
}

// The system's order: the first of these variables that is set and not empty, else the Windows
// folder. The same answer gives the folder and names one too long to use.
std::wstring TempVariable()
{
    for (const wchar_t* name : {L"TMP", L"TEMP", L"USERPROFILE"}) {
        std::wstring value = Variable(name);
        if (!value.empty()) {
            return value;
        }
    }
    return WindowsFolder();
}

// A relative value is taken from the current folder, as the system takes it.
std::wstring FullPath(const std::wstring& path)
{
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    DWORD length = size == 0 ? 0 : GetFullPathNameW(path.c_str(), size, &full[0], nullptr);
    if (length == 0 || length >= size) {
        return path;
    }
    full.resize(length);
    return full;
}

} // namespace

EFolderFault GetTempFolder(PathString& folder)
{
    folder.clear();
    std::wstring wide = FullPath(TempVariable());
    if (wide.empty()) {
        return FolderNotGiven;
    }
    if (wide.back() != L'\\') {
        wide += L'\\';
    }
    if (wide.size() >= kPathBufferSize) {
        ToAnsi(wide, folder);
        return FolderTooLong;
    }
    return AnsiFolderFrom(wide, folder);
}
