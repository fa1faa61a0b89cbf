#include "export/FileDescriptor.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "entry/Error.h"
#include "handoff/FileSystem.h"
#include "handoff/ScopedHandle.h"

namespace {

void ThrowIfUnusable(int32_t descriptor, const void* data, uint32_t count)
{
    ThrowIf(descriptor == -1);
    ThrowIfNull(data);
    ThrowIf(count == 0);
}

// A writer keeps every other writer out, so that a second export of the same name (another host
// process shares the import folder) cannot write into this file; readers may open it meanwhile.
bool OpenWith(int32_t& descriptor, const PathString& path, int flags)
{
    ThrowIf(path.empty());
    bool write = (flags & _O_WRONLY) != 0;
    int sharing = write ? _SH_DENYWR : _SH_DENYNO;
    int permission = (flags & _O_CREAT) != 0 ? _S_IREAD | _S_IWRITE : 0;
    if (_sopen_s(&descriptor, path.c_str(), flags | _O_BINARY, sharing, permission) != 0) {
        descriptor = -1;
    }
    return descriptor != -1;
}

} // namespace

bool FileOpen(int32_t& descriptor, const PathString& path, bool create, bool write)
{
    return OpenWith(descriptor, path, (write ? _O_WRONLY : _O_RDONLY) | (create ? _O_CREAT | _O_TRUNC : 0));
}

// Other writers stay out, and so does every deleter, for as long as the file is written: a purge
// elsewhere never deletes a file that is being written. Readers may look. The writer itself may
// delete it, so that an export that does not finish takes its file away with it.
bool FileCreateNew(int32_t& descriptor, const std::wstring& path)
{
    ThrowIf(path.empty());
    descriptor = -1;
    CScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.IsOpen()) {
        return false;
    }
    descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file.Get()), _O_WRONLY | _O_BINARY);
    if (descriptor == -1) {
        // The run-time has no room for another file: the new empty file goes again, so that
        // nothing was written.
        MarkForDeletion(file.Get());
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return false;
    }
    file.Release(); // the descriptor owns it now
    return true;
}

bool FileClose(int32_t& descriptor)
{
    if (descriptor == -1) {
        return true;
    }
    int closed = _close(descriptor);
    descriptor = -1;
    return closed == 0;
}

bool FileDiscard(int32_t& descriptor)
{
    if (descriptor == -1) {
        return true;
    }
    bool deleted = MarkForDeletion(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
    FileClose(descriptor);
    return deleted;
}

bool FileWrite(int32_t descriptor, const void* data, uint32_t count)
{
    ThrowIfUnusable(descriptor, data, count);
    int written = _write(descriptor, data, count);
    return written > 0 && static_cast<uint32_t>(written) == count;
}

bool FileRead(int32_t descriptor, void* buffer, uint32_t count)
{
    ThrowIfUnusable(descriptor, buffer, count);
    int read = _read(descriptor, buffer, count);
    return read > 0 && static_cast<uint32_t>(read) == count;
}

uint32_t FileLength(int32_t descriptor)
{
    ThrowIf(descriptor == -1);
    long length = _filelength(descriptor);
    return length > 0 ? static_cast<uint32_t>(length) : 0;
}
