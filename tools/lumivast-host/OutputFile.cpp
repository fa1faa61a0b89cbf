#include "tools/lumivast-host/OutputFile.h"

#include <windows.h>

namespace {

bool IsImageName(const std::string& name)
{
    size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    return extension == ".ppm" || extension == ".pfm";
}

uint64_t Combine(DWORD high, DWORD low)
{
    return (uint64_t{high} << 32) | low;
}

} // namespace

std::string HostImportFolder()
{
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof(temp), temp);
    return std::string(temp) + "LumivastImport";
}

OutputFile FindOutputFile(const std::string& folder)
{
    OutputFile newest;
    uint64_t newestTime = 0;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return newest;
    }
    do {
        uint64_t time = Combine(entry.ftLastWriteTime.dwHighDateTime, entry.ftLastWriteTime.dwLowDateTime);
        bool plainFile = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        if (plainFile && IsImageName(entry.cFileName) && (newest.path.empty() || time > newestTime)) {
            newest.path = folder + "\\" + entry.cFileName;
            newest.bytes = Combine(entry.nFileSizeHigh, entry.nFileSizeLow);
            newestTime = time;
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return newest;
}

void UseTempFolder(const std::string& folder)
{
    std::string withSeparator = folder;
    if (withSeparator.back() != '\\' && withSeparator.back() != '/') {
        withSeparator += '\\';
    }
    SetEnvironmentVariableA("TMP", withSeparator.c_str());
    SetEnvironmentVariableA("TEMP", withSeparator.c_str());
}
