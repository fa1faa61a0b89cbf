#include "TestEnv.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace {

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

} // namespace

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
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            if (name == "." || name == "..") {
                continue;
            }
            std::string child = path + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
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
    std::string program = root + "\\" + ProgramName();
    CreateDirectoryA(program.c_str(), nullptr);
    std::string folder = program + "\\" + name;
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string UseTempFolder(const std::string& name)
{
    std::string folder = FreshFolder(name);
    SetEnvironmentVariableA("TMP", (folder + "\\").c_str());
    SetEnvironmentVariableA("TEMP", (folder + "\\").c_str());
    return folder;
}

std::string ImportFolder(const std::string& tempFolder)
{
    return tempFolder + "\\LumivastImport";
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
