#include "DriveLetter.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "TestEnv.h"

namespace {

// Wine takes a new drive into the names it gives handles within about a second.
bool RootNamesItself(const std::string& root)
{
    HANDLE handle = CreateFileA(root.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::vector<char> buffer(sizeof(FILE_NAME_INFO) + 1024 * sizeof(wchar_t));
    bool named = GetFileInformationByHandleEx(handle, FileNameInfo, buffer.data(), static_cast<DWORD>(buffer.size()));
    CloseHandle(handle);
    const FILE_NAME_INFO* info = reinterpret_cast<const FILE_NAME_INFO*>(buffer.data());
    return named && std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t)) == L"\\";
}

} // namespace

DriveLetter::DriveLetter(char letter, const std::string& folder)
{
    const char* prefix = std::getenv("WINEPREFIX");
    if (prefix == nullptr) {
        return;
    }
    link = std::string(prefix) + "/dosdevices/" + static_cast<char>(letter | 0x20) + ":";
    if (RunUnixCommand("ln -sfn '" + ToUnixPath(folder) + "' '" + link + "'") != 0) {
        return;
    }
    std::string candidate = std::string(1, letter) + ":\\";
    for (int attempt = 0; attempt < 400 && !RootNamesItself(candidate); ++attempt) {
        Sleep(25);
    }
    if (RootNamesItself(candidate)) {
        root = candidate;
    }
}

DriveLetter::~DriveLetter()
{
    if (!link.empty()) {
        RunUnixCommand("rm -f '" + link + "'");
    }
}
