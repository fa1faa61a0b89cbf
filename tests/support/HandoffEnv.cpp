/*
 * Builds folders of an exact path length, redirects the temporary folder, and makes or removes
 * links through Unix programs. Those programs return no status here, so the link functions start
 * one and then poll the folder listing until the link appears or is gone.
 */
#include "HandoffEnv.h"

#include <windows.h>

#include <vector>

#include "TestEnv.h"

namespace {

constexpr size_t kComponentLength = 200;

// Drive Z: is the Unix root.
std::string ToUnixPath(const std::string& windowsPath)
{
    std::string path = windowsPath.substr(2);
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    return path;
}

// Wine starts Unix programs too, but gives no exit code for them: the caller watches for the
// program's effect.
bool StartUnixProgram(const std::string& commandLine)
{
    // CreateProcessA takes a non-const command line, so the text goes into a writable buffer with
    // its own terminator.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Listed by the folder search, which also sees a link to a device (GetFileAttributesA does not).
bool IsListed(const std::string& path)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

bool WaitUntilListed(const std::string& path, bool listed)
{
    // 100 looks 50 ms apart give the Unix program about five seconds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (IsListed(path) == listed) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

} // namespace

std::string FolderOfLength(const std::string& name, size_t length)
{
    std::string folder = FreshFolder(name);
    size_t remaining = length - folder.size();
    // Each round adds a backslash and 199 letters. From 60 characters to 500, remaining goes 440,
    // 240, 40, and the last component is a backslash and 39 letters. Stopping at 201 or less
    // leaves at least 2, enough for a backslash and one letter.
    while (remaining > kComponentLength + 1) {
        folder += "\\" + std::string(kComponentLength - 1, 'd');
        CreateDirectoryA(folder.c_str(), nullptr);
        remaining -= kComponentLength;
    }
    folder += "\\" + std::string(remaining - 1, 'd');
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void PointTempAt(const std::string& folder)
{
    SetEnvironmentVariableA("TMP", (folder + "\\").c_str());
    SetEnvironmentVariableA("TEMP", (folder + "\\").c_str());
}

bool LinkToDevFull(const std::string& path)
{
    DeleteFileA(path.c_str());
    // The path must be gone first: a leftover entry would make ln fail and yet satisfy the wait.
    return !IsListed(path) && StartUnixProgram("/bin/ln -s /dev/full \"" + ToUnixPath(path) + "\"") &&
           WaitUntilListed(path, true);
}

bool RemoveLink(const std::string& path)
{
    return StartUnixProgram("/bin/rm -f \"" + ToUnixPath(path) + "\"") && WaitUntilListed(path, false);
}
