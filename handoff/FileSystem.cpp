#include "handoff/FileSystem.h"

#include <direct.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <windows.h>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "handoff/HandOffWindow.h"

namespace {

constexpr unsigned kFolderAttribute = 0x10;

struct FolderEntry {
    PathString name;
    unsigned attributes;
    int64_t writeTime;
};

bool IsFile(const FolderEntry& entry)
{
    return entry.name != "." && entry.name != ".." && (entry.attributes & kFolderAttribute) == 0;
}

bool EndsWith(const PathString& name, const char* ending)
{
    PathString end = ending;
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// A file this plug-in writes, and not a link to one elsewhere.
bool IsOwnImage(const FolderEntry& entry)
{
    return IsFile(entry) && (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
           (EndsWith(entry.name, ".ppm") || EndsWith(entry.name, ".pfm"));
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

std::vector<FolderEntry> ListEntries(const PathString& folder)
{
    std::vector<FolderEntry> entries;
    if (folder.empty()) {
        return entries;
    }
    _finddata64i32_t entry;
    FolderSearch search(_findfirst64i32(JoinPath(folder, "*").c_str(), &entry));
    if (search.handle == -1) {
        return entries;
    }
    do {
        entries.push_back({entry.name, entry.attrib, entry.time_write});
    } while (_findnext64i32(search.handle, &entry) == 0);
    return entries;
}

// An image handed over a moment ago stays for its application, which may not have opened it yet.
void DeleteOldFiles(const PathString& folder, bool (*deletable)(const FolderEntry&))
{
    ThrowIf(folder.empty());
    int64_t now = _time64(nullptr);
    for (const FolderEntry& entry : ListEntries(folder)) {
        if (deletable(entry) && !IsWithinHandOffWindow(entry.writeTime, now)) {
            remove(JoinPath(folder, entry.name).c_str());
        }
    }
}

} // namespace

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
    for (const FolderEntry& entry : ListEntries(folder)) {
        if (IsFile(entry)) {
            files.push_back(entry.name);
        }
    }
    return files;
}

void DeleteFilesInFolder(const PathString& folder)
{
    DeleteOldFiles(folder, IsFile);
}

bool IsRedirectedFolder(const PathString& folder)
{
    ThrowIf(folder.empty());
    DWORD attributes = GetFileAttributesA(RemoveTrailingBackslash(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

void DeleteImagesInFolder(const PathString& folder)
{
    DeleteOldFiles(folder, IsOwnImage);
}
