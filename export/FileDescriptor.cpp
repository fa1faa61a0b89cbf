#include "export/FileDescriptor.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include "entry/Error.h"

namespace {

void ThrowIfUnusable(int32_t descriptor, const void* data, uint32_t count)
{
    ThrowIf(descriptor == -1);
    ThrowIfNull(data);
    ThrowIf(count == 0);
}

} // namespace

bool FileOpen(int32_t& descriptor, const PathString& path, bool create, bool write)
{
    ThrowIf(path.empty());
    int flags = _O_BINARY | (write ? _O_WRONLY : _O_RDONLY);
    int permission = 0;
    if (create) {
        flags |= _O_CREAT | _O_TRUNC;
        permission = _S_IREAD | _S_IWRITE;
    }
    // A writer keeps every other writer out, so that a second export of the same name (another
    // host process shares the import folder) fails instead of writing into this file; readers
    // may open it meanwhile.
    int sharing = write ? _SH_DENYWR : _SH_DENYNO;
    if (_sopen_s(&descriptor, path.c_str(), flags, sharing, permission) != 0) {
        descriptor = -1;
    }
    return descriptor != -1;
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
