#include "tools/lumivast-host/OutputFile.h"

#include <windows.h>

namespace {

// The comparison is case-sensitive, and a name without a dot is no image.
bool IsImageName(const std::string& name)
{
    size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    return extension == ".ppm" || extension == ".pfm";
}

uint64_t Combine(DWORD high, DWORD low)
{
    // The high half is widened before the shift, which a 32-bit value could not hold: high 1 and
    // low 0 give 4294967296.
    return (uint64_t{high} << 32) | low;
}

// False when a character has no form in the ANSI code page.
bool ToAnsi(const std::wstring& text, std::string& bytes)
{
    BOOL lossy = FALSE;
    // The length -1 makes the count include the terminator, which is cut off again below. Best-fit
    // characters are turned off, so that a lookalike letter counts as lossy instead of silently
    // naming another file.
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0, nullptr, &lossy);
    bytes.assign(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, &bytes[0], length, nullptr, &lossy);
    bytes.resize(bytes.size() - 1);
    return !lossy;
}

std::string AnsiOrShort(const std::wstring& folder)
{
    std::string bytes;
    if (ToAnsi(folder, bytes)) {
        return bytes;
    }
    // The short name is an alias kept by the file system, so it can be had only for a folder that
    // exists.
    wchar_t shortForm[MAX_PATH + 1] = {};
    DWORD length = GetShortPathNameW(folder.c_str(), shortForm, MAX_PATH + 1);
    if (length > 0 && length <= MAX_PATH) {
        ToAnsi(shortForm, bytes);
    }
    return bytes;
}

} // namespace

std::string HostImportFolder()
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW ends its path with a backslash, so none is added.
    return AnsiOrShort(temp) + "LumivastImport";
}

OutputFile ImportedFile(const std::wstring& name)
{
    OutputFile file;
    std::string bytes;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (name.empty() || !ToAnsi(name, bytes)) {
        return file;
    }
    file.path = HostImportFolder() + "\\" + bytes;
    file.exists = GetFileAttributesExA(file.path.c_str(), GetFileExInfoStandard, &data) != 0;
    if (file.exists) {
        file.bytes = Combine(data.nFileSizeHigh, data.nFileSizeLow);
    }
    return file;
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
            newest.exists = true;
            newestTime = time;
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return newest;
}

void UseTempFolder(const std::wstring& folder)
{
    // The folder must not be empty, as back() needs a character.
    std::wstring withSeparator = folder;
    if (withSeparator.back() != L'\\' && withSeparator.back() != L'/') {
        withSeparator += L'\\';
    }
    // Both are set because GetTempPathW looks at TMP first and then at TEMP.
    SetEnvironmentVariableW(L"TMP", withSeparator.c_str());
    SetEnvironmentVariableW(L"TEMP", withSeparator.c_str());
}

void UseTempFolder(const std::string& folder)
{
    // A character takes no more UTF-16 units than it has bytes, so the byte count is room enough;
    // the string then shrinks to what was written.
    std::wstring wide(folder.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, folder.data(), static_cast<int>(folder.size()),
                                                        &wide[0], static_cast<int>(wide.size()))));
    UseTempFolder(wide);
}
