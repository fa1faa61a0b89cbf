#include "export/FileDescriptor.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "entry/Error.h"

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

bool FileCreateNew(int32_t& descriptor, const PathString& path)
{
    return OpenWith(descriptor, path, _O_WRONLY | _O_CREAT | _O_EXCL);
}

int64_t FileWriteTime(int32_t descriptor)
{
    ThrowIf(descriptor == -1);
    struct _stat64 status;
    return _fstat64(descriptor, &status) == 0 ? status.st_mtime : 0;
}

bool FileCutToZero(int32_t descriptor)
{
    ThrowIf(descriptor == -1);
    return _filelengthi64(descriptor) == 0 || _chsize_s(descriptor, 0) == 0; // a device takes no cut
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

bool IsHeldFileError(uint32_t error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
