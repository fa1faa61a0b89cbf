#include "handoff/LinkTarget.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kTagMountPoint = 0xA0000003; // a junction or a mounted volume
constexpr uint32_t kTagSymbolicLink = 0xA000000C;
constexpr size_t kHeaderSize = 8; // tag, data length, reserved

// The names' places, as offsets and lengths in bytes within the path buffer.
struct ReparseNames {
    uint16_t substituteOffset;
    uint16_t substituteLength;
    uint16_t printOffset;
    uint16_t printLength;
};

bool NameAt(const unsigned char* paths, size_t pathsSize, uint16_t offset, uint16_t length, std::wstring& name)
{
    if (length == 0 || length % sizeof(wchar_t) != 0 || static_cast<size_t>(offset) + length > pathsSize) {
        return false;
    }
    name.resize(length / sizeof(wchar_t));
    std::memcpy(&name[0], paths + offset, length);
    return true;
}

} // namespace

bool LinkTargetFromReparseData(const void* data, size_t size, std::wstring& target)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint32_t tag = 0;
    ReparseNames names{};
    if (size < kHeaderSize + sizeof(names)) {
        return false;
    }
    std::memcpy(&tag, bytes, sizeof(tag));
    std::memcpy(&names, bytes + kHeaderSize, sizeof(names));
    // A symbolic link's flags come before its paths.
    size_t pathsStart = kHeaderSize + sizeof(names) + (tag == kTagSymbolicLink ? sizeof(uint32_t) : 0);
    if ((tag != kTagMountPoint && tag != kTagSymbolicLink) || size < pathsStart) {
        return false;
    }
    const unsigned char* paths = bytes + pathsStart;
    size_t pathsSize = size - pathsStart;
    if (NameAt(paths, pathsSize, names.printOffset, names.printLength, target)) {
        return true;
    }
    if (!NameAt(paths, pathsSize, names.substituteOffset, names.substituteLength, target)) {
        return false;
    }
    if (target.compare(0, 4, L"\\??\\") == 0) {
        target.erase(0, 4);
    }
    return true;
}

bool ReadLinkTarget(const std::wstring& path, std::wstring& target)
{
    HANDLE link = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (link == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    bool read = DeviceIoControl(link, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), static_cast<DWORD>(data.size()),
                                &size, nullptr) != FALSE;
    CloseHandle(link);
    return read && LinkTargetFromReparseData(data.data(), size, target);
}
