#include "handoff/ImportRules.h"

#include <algorithm>
#include <vector>

#include "export/NetpbmHeader.h"
#include "handoff/HandOffWindow.h"
#include "handoff/OutputName.h"
#include "handoff/PathString.h"
#include "handoff/ScopedHandle.h"

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr DWORD kNotOurs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

int64_t Ticks(const FILETIME& time)
{
    // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1, low 0 gives
    // 4294967296.
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

bool SameName(const std::wstring& one, const std::wstring& other)
{
    return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(),
                                static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

bool HasImageExtension(const std::wstring& name)
{
    if (name.size() <= kExtensionLength) {
        return false;
    }
    std::wstring extension = name.substr(name.size() - kExtensionLength);
    return SameName(extension, L".ppm") || SameName(extension, L".pfm");
}

// The export names its files from the name characters alone, a number after a hyphen included;
// a name of any other character is the user's, whatever the code page can write.
bool IsExportStem(const std::wstring& stem)
{
    return std::all_of(stem.begin(), stem.end(),
                       [](wchar_t character) { return character < 0x80 && IsNameChar(static_cast<char>(character)); });
}

// The path the handle was reached by, from the volume's root. A link that the system followed
// (Wine follows a Unix link even when told not to) names its target here.
bool ReachedPath(HANDLE handle, std::vector<char>& buffer, std::wstring& path)
{
    if (!GetFileInformationByHandleEx(handle, FileNameInfo, buffer.data(), static_cast<DWORD>(buffer.size()))) {
        return false;
    }
    const FILE_NAME_INFO* info = reinterpret_cast<const FILE_NAME_INFO*>(buffer.data());
    path.assign(info->FileName, info->FileNameLength / sizeof(wchar_t));
    return true;
}

// How the handles of the folder's entries begin: a volume's root (a drive, or a folder linked to
// one) names itself "\\" and its entries "\\Name.ppm".
std::wstring EntryPrefix(const std::wstring& reachedFolder)
{
    return !reachedFolder.empty() && reachedFolder.back() == L'\\' ? reachedFolder : reachedFolder + L"\\";
}

// In the folder itself under the name, not through a link to elsewhere; the entry's own name
// (a name differs from it only in case).
bool NameInFolder(HANDLE entry, uint32_t volume, const ImportFolderIdentity& folder, const std::wstring& name,
                  std::wstring& own)
{
    std::wstring reached;
    std::wstring prefix = EntryPrefix(folder.reached);
    if (volume != folder.volume || !ReachedPath(entry, folder.nameRoom, reached) || !SameName(reached, prefix + name)) {
        return false;
    }
    own = reached.substr(prefix.size());
    return true;
}

// The file begins with what the export writes and is no longer than that promises.
bool HoldsExportContent(HANDLE entry)
{
    char bytes[kMaxHeaderLength];
    LARGE_INTEGER length;
    if (!GetFileSizeEx(entry, &length)) {
        return false;
    }
    DWORD count = 0;
    while (count < sizeof(bytes)) {
        DWORD read = 0;
        if (!ReadFile(entry, bytes + count, static_cast<DWORD>(sizeof(bytes)) - count, &read, nullptr)) {
            return false;
        }
        if (read == 0) {
            break;
        }
        count += read;
    }
    return IsExportContent(bytes, count, static_cast<uint64_t>(length.QuadPart));
}

} // namespace

int64_t UtcNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

bool IsRecent(int64_t writeTime, int64_t now)
{
    // 600 seconds make 6,000,000,000 ticks, too many for 32 bits. Both bounds are exclusive, so a
    // file exactly ten minutes old counts as old.
    int64_t window = kHandOffWindowSeconds * kTicksPerSecond;
    return writeTime > now - window && writeTime < now + window;
}

bool MayBeOwnImage(uint32_t attributes, const std::wstring& name)
{
    return (attributes & kNotOurs) == 0 && HasImageExtension(name) &&
           IsExportStem(name.substr(0, name.size() - kExtensionLength));
}

bool IsHeldFileError(uint32_t error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool IsTakenAtCreation(const std::wstring& path, uint32_t error)
{
    if (IsHeldFileError(error)) {
        return true;
    }
    if (error != ERROR_ACCESS_DENIED) {
        return false;
    }
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES || GetLastError() == ERROR_ACCESS_DENIED;
}

bool IdentifyImportFolder(const std::wstring& path, ImportFolderIdentity& folder)
{
    folder.nameRoom.assign(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t), 0);
    folder.path = path;
    CScopedHandle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.IsOpen()) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    bool known = GetFileInformationByHandle(handle.Get(), &info) && ReachedPath(handle.Get(), folder.nameRoom, folder.reached);
    folder.volume = known ? info.dwVolumeSerialNumber : 0;
    return known;
}

EImageAge OwnImageAge(HANDLE entry, const ImportFolderIdentity& folder, const std::wstring& name)
{
    BY_HANDLE_FILE_INFORMATION info;
    std::wstring own;
    if (!GetFileInformationByHandle(entry, &info) || info.nNumberOfLinks != 1 ||
        !NameInFolder(entry, info.dwVolumeSerialNumber, folder, name, own) ||
        !MayBeOwnImage(info.dwFileAttributes, own) || !HoldsExportContent(entry)) {
        return EImageAge::NotOurs;
    }
    return IsRecent(Ticks(info.ftLastWriteTime), UtcNow()) ? EImageAge::Recent : EImageAge::Old;
}
