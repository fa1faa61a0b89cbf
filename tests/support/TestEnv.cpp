/*
 * Gives a test program its own folders below the build tree and carries work over to the Unix side
 * of Wine. Much of it rests on FreshFolder, which has RemoveTree clear what an earlier use left
 * and then makes the folder again. RunUnixCommand and RemoveTree depend on each other: a command
 * needs a fresh folder for its status, and a link found while clearing is removed by a command.
 * The temp folder is state of the whole process.
 */
#include "TestEnv.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>

#include "handoff/HandOffWindow.h"

namespace {

constexpr size_t kComponentLength = 200;

std::string ToWindowsPath(std::string path)
{
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return "Z:" + path;
}

std::string ProgramName()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    name = name.substr(name.rfind('\\') + 1);
    return name.substr(0, name.rfind('.'));
}

// Wine starts Unix programs too, but gives no exit code for them: the caller watches for the
// program's effect.
bool StartUnixProgram(const std::string& commandLine)
{
    HANDLE process = nullptr;
    if (!StartTestProgram(commandLine, process)) {
        return false;
    }
    if (process != nullptr) {
        CloseHandle(process);
    }
    return true;
}

// Takes over the handle and closes it whether or not the date was set; the check for an invalid
// one lets callers pass on what CreateFile gave.
bool DateOpenFile(HANDLE file, int64_t secondsFromNow)
{
    constexpr int64_t kTicksPerSecond = 10000000;
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
    // File times count steps of 100 nanoseconds. The sum is signed so that a negative offset goes
    // back: -60 seconds takes off 600,000,000 steps.
    ticks.QuadPart = static_cast<ULONGLONG>(static_cast<int64_t>(ticks.QuadPart) + secondsFromNow * kTicksPerSecond);
    FILETIME dated{ticks.LowPart, ticks.HighPart};
    bool set = SetFileTime(file, nullptr, nullptr, &dated);
    CloseHandle(file);
    return set;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// For ANSI and for wide paths alike.
template <typename Char>
std::string ReadBytes(const Char* path)
{
    // A file that cannot be opened gives an empty string, which RunUnixCommand takes as a status
    // not yet written.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

template <typename Char>
bool WriteBytes(const Char* path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

// A link goes from the Linux side: Wine's removal of a link to a folder goes through it, emptying
// the folder it points to, or removing that folder when it is empty.
void RemoveLink(const std::string& path)
{
    // Single quotes keep a path with spaces together for the shell, so the path must hold no
    // single quote.
    RunUnixCommand("rm -f '" + ToUnixPath(path) + "'");
}

} // namespace

// Drive Z: is the Unix root.
std::string ToUnixPath(const std::string& windowsPath)
{
    std::string path = windowsPath.substr(2);
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    return path;
}

// The shell writes the status into a file of its own, which the caller waits for.
int RunUnixCommand(const std::string& command)
{
    // Every command of this program uses the same folder, so calls must not overlap. It holds no
    // links, so clearing it starts no further command.
    std::string status = FreshFolder("unix status") + "\\status";
    // The semicolon has the status written after a failure too. The command stands between double
    // quotes and must bring none of its own.
    if (!StartUnixProgram("/bin/sh -c \"" + command + "; echo $? > '" + ToUnixPath(status) + "'\"")) {
        return -1;
    }
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::string text = ReadWholeFile(status);
        // The redirection creates the file before echo fills it; the line end shows that the
        // number is complete. 400 tries of 50 ms make about 20 seconds.
        if (!text.empty() && text.back() == '\n') {
            return std::stoi(text);
        }
        Sleep(50);
    }
    return -1;
}

std::string BuildFolder()
{
    return ToWindowsPath(LUMIVAST_TEST_BINARY_DIR);
}

std::string BinFolder()
{
    return BuildFolder() + "\\bin";
}

void RemoveTree(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    // A missing path gives a value with all bits set, which would pass for a link without the
    // first test. A link must be caught before the search, which would list its target's entries.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveLink(path);
        return;
    }
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            if (name == "." || name == "..") {
                continue;
            }
            std::string child = path + "\\" + name;
            // A link to a folder has the folder attribute too; asking for links first treats those
            // to files and to folders alike.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
                RemoveLink(child);
            } else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                // DeleteFile refuses a read-only file.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

std::string FreshFolder(const std::string& name)
{
    std::string root = BuildFolder() + "\\testdata";
    CreateDirectoryA(root.c_str(), nullptr);
    // The program's name keeps test programs that run at once out of each other's folders.
    // CreateDirectory makes one level a call and leaves an existing one as it is.
    std::string program = root + "\\" + ProgramName();
    CreateDirectoryA(program.c_str(), nullptr);
    std::string folder = program + "\\" + name;
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void PointTempAt(const std::string& folder)
{
    // Programs that StartTestProgram starts later inherit both values, as it passes no environment
    // of its own.
    SetEnvironmentVariableA("TMP", (folder + "\\").c_str());
    SetEnvironmentVariableA("TEMP", (folder + "\\").c_str());
}

std::string UseTempFolder(const std::string& name)
{
    std::string folder = FreshFolder(name);
    PointTempAt(folder);
    return folder;
}

std::string ImportFolder(const std::string& tempFolder)
{
    return tempFolder + "\\LumivastImport";
}

std::string ReadWholeFile(const std::string& path)
{
    return ReadBytes(path.c_str());
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    WriteBytes(path.c_str(), bytes);
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadWholeFile(const std::wstring& path)
{
    return ReadBytes(path.c_str());
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes)
{
    return WriteBytes(path.c_str(), bytes);
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool DateLastWrite(const std::string& path, int64_t secondsFromNow)
{
    // Backup semantics let a folder be opened as well; a missing path is not created and gives
    // false.
    return DateOpenFile(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                        secondsFromNow);
}

bool DateLastWrite(const std::wstring& path, int64_t secondsFromNow)
{
    return DateOpenFile(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                        secondsFromNow);
}

std::vector<std::string> FileNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.push_back(entry.cFileName);
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::string OwnImageBytes()
{
    // A maximum of 65535 means two bytes a sample, so the pixel's three samples take 6 bytes.
    return std::string("P6\n1\n1\n65535\n") + std::string(6, '\x7F');
}

void AgePastHandOffWindow(const std::string& folder)
{
    for (const std::string& name : FileNamesIn(folder)) {
        DateLastWrite(folder + "\\" + name, -(kHandOffWindowSeconds + 60));
    }
}

void TakeNumberedNames(const std::string& folder, const std::string& base, const std::string& extension)
{
    for (int number = 2; number <= 99; ++number) {
        WriteWholeFile(folder + "\\" + base + "-" + std::to_string(number) + extension, OwnImageBytes());
    }
}

std::string FolderOfLength(const std::string& name, size_t length)
{
    return FolderOfLengthIn(FreshFolder(name), length);
}

std::string FolderOfLengthIn(const std::string& base, size_t length)
{
    std::string folder = base;
    size_t remaining = length - folder.size();
    // From 50 to 500 characters, 450 remain: two steps of 200 leave 50, a backslash and 49
    // letters. The + 1 stops at 201, where another step would leave 1, a backslash without a name.
    while (remaining > kComponentLength + 1) {
        folder += "\\" + std::string(kComponentLength - 1, 'd');
        CreateDirectoryA(folder.c_str(), nullptr);
        remaining -= kComponentLength;
    }
    folder += "\\" + std::string(remaining - 1, 'd');
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

bool StartTestProgram(const std::string& commandLine, HANDLE& started)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // CreateProcess wants a buffer it may write to, so each attempt starts from a new copy.
        std::vector<char> line(commandLine.begin(), commandLine.end());
        line.push_back('\0');
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            if (process.hThread != nullptr) {
                CloseHandle(process.hThread);
            }
            started = process.hProcess;
            return true;
        }
        if (GetLastError() != ERROR_INTERNAL_ERROR) {
            break;
        }
    }
    return false;
}
