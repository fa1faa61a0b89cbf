#include "handoff/FileSystem.h"

#include <direct.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "handoff/AnsiText.h"
#include "handoff/ScopedHandle.h"

namespace {

constexpr unsigned kFolderAttribute = 0x10;

struct FolderEntry {
    PathString name;
    unsigned attributes;
};

bool IsFile(const FolderEntry& entry)
{
    return entry.name != "." && entry.name != ".." && (entry.attributes & kFolderAttribute) == 0;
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
    // The search gives -1 when nothing matches or it fails, and there is then no handle to close.
    FolderSearch search(_findfirst64i32(JoinPath(folder, "*").c_str(), &entry));
    if (search.handle == -1) {
        return entries;
    }
    do {
        entries.push_back({entry.name, entry.attrib});
    } while (_findnext64i32(search.handle, &entry) == 0);
    return entries;
}

// Owns a search of the wide calls.
struct WideSearch {
    HANDLE handle;

    explicit WideSearch(HANDLE opened) : handle(opened) {}
    ~WideSearch()
    {
        if (handle != INVALID_HANDLE_VALUE) {
            FindClose(handle);
        }
    }
    WideSearch(const WideSearch&) = delete;
    WideSearch& operator=(const WideSearch&) = delete;
};

// A read-only file stays: someone marked it so; so does one the system will not delete now (a
// program maps it, the drive went away). A lock or sharing violation is another program's hold.
EntryOutcome DeleteOpenFile(HANDLE file)
{
    if (MarkForDeletion(file)) {
        return {EEntryFate::Deleted, ERROR_SUCCESS};
    }
    uint32_t error = GetLastError();
    return {IsHeldFileError(error) ? EEntryFate::Held : EEntryFate::Kept, error};
}

constexpr DWORD kDispositionDelete = 0x1;         // FILE_DISPOSITION_FLAG_DELETE
constexpr DWORD kDispositionPosixSemantics = 0x2; // FILE_DISPOSITION_FLAG_POSIX_SEMANTICS
constexpr FILE_INFO_BY_HANDLE_CLASS kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

} // namespace

bool PathExists(const PathString& path)
{
    ThrowIf(path.empty());
    struct _stat64i32 record;
    // The C runtime's stat can fail for a folder named with a trailing backslash, so it is taken
    // off first.
    return _stat64i32(RemoveTrailingBackslash(path).c_str(), &record) == 0;
}

bool CreateFolder(const PathString& path)
{
    ThrowIf(path.empty());
    return _mkdir(path.c_str()) == 0;
}

bool IsExistsError(uint32_t error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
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

std::vector<std::wstring> ListImageNames(const ImportFolderIdentity& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    // FindExInfoBasic leaves out the short names, which are not needed here.
    WideSearch search(FindFirstFileExW((folder.path + L"\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                       nullptr, 0));
    if (search.handle == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if (MayBeOwnImage(entry.dwFileAttributes, entry.cFileName)) {
            names.push_back(entry.cFileName);
        }
    } while (FindNextFileW(search.handle, &entry));
    return names;
}

// No writer can replace the file while it is looked at, and what is deleted is the file whose
// facts were read: through the same handle.
EntryOutcome DeleteOldImage(const ImportFolderIdentity& folder, const std::wstring& name)
{
    std::wstring path = folder.path + L"\\" + name;
    CScopedHandle entry(CreateFileW(path.c_str(), DELETE | FILE_READ_DATA | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry.IsOpen()) {
        uint32_t error = GetLastError();
        return {IsHeldFileError(error) ? EEntryFate::Held : EEntryFate::Kept, error};
    }
    switch (OwnImageAge(entry.Get(), folder, name)) {
    case EImageAge::Old:
        return DeleteOpenFile(entry.Get());
    case EImageAge::Recent:
        return {EEntryFate::Recent, ERROR_SUCCESS};
    default:
        return {EEntryFate::Kept, ERROR_SUCCESS};
    }
}

bool MarkForDeletion(void* file)
{
    return MarkForPosixDeletion(file) || MarkForPendingDeletion(file);
}

bool MarkForPosixDeletion(void* file)
{
    DWORD flags = kDispositionDelete | kDispositionPosixSemantics;
    return SetFileInformationByHandle(file, kDispositionInfoEx, &flags, sizeof(flags)) != 0;
}

bool MarkForPendingDeletion(void* file)
{
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof(disposition)) != 0;
}

bool ReadFileId(void* file, FileId& id)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) {
        return false;
    }
    id.volume = info.dwVolumeSerialNumber;
    id.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool DeleteIfSameFile(const std::wstring& path, const FileId& id)
{
    CScopedHandle file(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FileId found;
    return file.IsOpen() && ReadFileId(file.Get(), found) && found.volume == id.volume && found.index == id.index &&
           MarkForDeletion(file.Get());
}

void DeleteFilesInFolder(const PathString& folder)
{
    ThrowIf(folder.empty());
    std::wstring wide;
    ImportFolderIdentity identity;
    // Without an identity no entry can be shown to lie in this folder, so nothing is deleted.
    if (!FromAnsi(RemoveTrailingBackslash(folder), wide) || !IdentifyImportFolder(wide, identity)) {
        return;
    }
    // The listing is complete and its search closed before the first deletion.
    for (const std::wstring& name : ListImageNames(identity)) {
        DeleteOldImage(identity, name);
    }
}
