#include "handoff/FileSystem.h"

#include <direct.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <windows.h>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr unsigned kFolderAttribute = 0x10;

bool IsListedFile(const _finddata64i32_t& entry)
{
    PathString name = entry.name;
    return name != "." && name != ".." && (entry.attrib & kFolderAttribute) == 0;
}

// Owns an open folder search, so that it is closed also when a name cannot be stored.
struct FolderSearch {
    intptr_t handle;

    explicit FolderSearch(intptr_t opened) : handle(opened) {}
    ~FolderSearch()
    {
        if (handle != -1) {
            _findclose(handle);
        }
    }
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;
};

} // namespace

bool GetTempFolder(PathString& folder)
{
    folder.clear();
    char buffer[kPathBufferSize];
    FillBytes(buffer, sizeof(buffer), 0);
    DWORD length = GetTempPathA(sizeof(buffer), buffer);
    if (length == 0 || length >= sizeof(buffer)) {
        return false;
    }
    folder = AddTrailingBackslash(buffer);
    return true;
}

bool PathExists(const PathString& path)
{
    ThrowIf(path.empty());
    struct _stat64i32 record;
    return _stat64i32(RemoveTrailingBackslash(path).c_str(), &record) == 0;
}

bool CreateFolder(const PathString& path)
{
    ThrowIf(path.empty());
    return _mkdir(path.c_str()) == 0;
}

FileList ListFiles(const PathString& folder)
{
    FileList files;
    if (folder.empty()) {
        return files;
    }
    _finddata64i32_t entry;
    FolderSearch search(_findfirst64i32(JoinPath(folder, "*").c_str(), &entry));
    if (search.handle == -1) {
        return files;
    }
    do {
        if (IsListedFile(entry)) {
            files.push_back(entry.name);
        }
    } while (_findnext64i32(search.handle, &entry) == 0);
    return files;
}

void DeleteFilesInFolder(const PathString& folder)
{
    ThrowIf(folder.empty());
    for (const PathString& name : ListFiles(folder)) {
        remove(JoinPath(folder, name).c_str());
    }
}
