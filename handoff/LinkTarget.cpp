/*
 * Finds where a link leads without needing its target to exist. ReadLinkTarget opens the link
 * itself and fetches its raw reparse data, LinkTargetFromReparseData picks a name out of those
 * bytes, and PathByMountPoint then swaps a volume's GUID for a drive letter or mount folder. The
 * parsing makes no system call and checks each length against the size it was given before
 * copying.
 */
#include "handoff/LinkTarget.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

#include "handoff/ScopedHandle.h"

namespace {

constexpr uint32_t kTagMountPoint = 0xA0000003; // a junction or a mounted volume
constexpr uint32_t kTagSymbolicLink = 0xA000000C;
constexpr size_t kHeaderSize = 8; // tag, data length, reserved

// The names' places, as offsets and lengths in bytes within the path buffer.
struct ReparseNames {
    // Filled by one memcpy from the reparse data, so the order and width of these fields must stay
    // as they are.
    uint16_t substituteOffset;
    uint16_t substituteLength;
    uint16_t printOffset;
    uint16_t printLength;
};

// The sum is taken in size_t, so offset 65000 with length 1000 is compared as 66000 and does not
// wrap at 16 bits. On false the name is left untouched.
bool NameAt(const unsigned char* paths, size_t pathsSize, uint16_t offset, uint16_t length, std::wstring& name)
{
    if (length == 0 || length % sizeof(wchar_t) != 0 || static_cast<size_t>(offset) + length > pathsSize) {
        return false;
    }
    name.resize(length / sizeof(wchar_t));
    std::memcpy(&name[0], paths + offset, length);
    return true;
}

bool StartsWith(const std::wstring& text, const wchar_t* start)
{
    return text.compare(0, std::wcslen(start), start) == 0;
}

// A name of the system's object space in the form a user types: \??\UNC\srv\share is
// \\srv\share, \??\Volume{...}\ is \\?\Volume{...}\ and \??\C:\x is C:\x.
std::wstring UserFormOfSubstitute(const std::wstring& name)
{
    if (StartsWith(name, L"\\??\\UNC\\")) {
        return L"\\\\" + name.substr(8);
    }
    if (StartsWith(name, L"\\??\\Volume{")) {
        return L"\\\\?\\" + name.substr(4);
    }
    if (StartsWith(name, L"\\??\\")) {
        return name.substr(4);
    }
    return name;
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
    // A symbolic link needs 20 bytes before its paths, a junction 16. Without the size test the
    // subtraction below would wrap for a link cut short at 16 to 19 bytes.
    if ((tag != kTagMountPoint && tag != kTagSymbolicLink) || size < pathsStart) {
        return false;
    }
    const unsigned char* paths = bytes + pathsStart;
    size_t pathsSize = size - pathsStart;
    // The print name is the one meant for display, but it may be empty; NameAt refuses length 0,
    // which leads on to the substitute name.
    if (!NameAt(paths, pathsSize, names.printOffset, names.printLength, target) &&
        !NameAt(paths, pathsSize, names.substituteOffset, names.substituteLength, target)) {
        return false;
    }
    target = UserFormOfSubstitute(target);
    return true;
}

bool ReadLinkTarget(const std::wstring& path, std::wstring& target)
{
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    {
        // FILE_FLAG_OPEN_REPARSE_POINT opens the link and not its target, so a dangling link can
        // still be read; FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder.
        CScopedHandle link(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!link.IsOpen() || !DeviceIoControl(link.Get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                               static_cast<DWORD>(data.size()), &size, nullptr)) {
            return false;
        }
    }
    if (!LinkTargetFromReparseData(data.data(), size, target)) {
        return false;
    }
    target = PathByMountPoint(target);
    return true;
}

// The volume's part ends with the backslash after its GUID; the rest is a path within it.
std::wstring PathByMountPoint(const std::wstring& path)
{
    size_t end = path.find(L"}\\");
    if (!StartsWith(path, L"\\\\?\\Volume{") || end == std::wstring::npos) {
        return path;
    }
    // The trailing backslash is kept because GetVolumePathNamesForVolumeNameW requires it.
    std::wstring volume = path.substr(0, end + 2);
    std::vector<wchar_t> paths(MAX_PATH + 1);
    DWORD length = 0;
    if (!GetVolumePathNamesForVolumeNameW(volume.c_str(), paths.data(), static_cast<DWORD>(paths.size()), &length) ||
        paths[0] == L'\0') {
        // Also reached when the list of mount points does not fit the buffer: the GUID form is
        // still a usable answer.
        return path;
    }
    return paths.data() + path.substr(end + 2);
}
