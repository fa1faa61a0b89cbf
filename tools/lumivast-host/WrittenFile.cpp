#include "tools/lumivast-host/WrittenFile.h"

#include <winternl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr SYSTEM_INFORMATION_CLASS kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr NTSTATUS kLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
    void* object;
    ULONG_PTR process;
    ULONG_PTR value;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT objectType;
    ULONG attributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

// The handles of this process, as the system lists every process's.
std::vector<HANDLE> OwnHandles()
{
    std::vector<unsigned char> buffer(1 << 16);
    ULONG needed = 0;
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) == kLengthMismatch) {
        buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
    }
    std::vector<HANDLE> handles;
    if (status < 0) {
        return handles;
    }
    const HandleTable* table = reinterpret_cast<const HandleTable*>(buffer.data());
    for (ULONG_PTR i = 0; i < table->count; ++i) {
        if (table->entries[i].process == GetCurrentProcessId()) {
            handles.push_back(reinterpret_cast<HANDLE>(table->entries[i].value));
        }
    }
    return handles;
}

// The file's name without its folder, as the file system keeps it.
std::wstring FileName(HANDLE file)
{
    std::vector<unsigned char> buffer(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
    if (!GetFileInformationByHandleEx(file, FileNameInfo, info, static_cast<DWORD>(buffer.size()))) {
        return {};
    }
    std::wstring path(info->FileName, info->FileNameLength / sizeof(wchar_t));
    return path.substr(path.find_last_of(L"\\/") + 1);
}

bool IsImageName(const std::wstring& name)
{
    size_t dot = name.rfind(L'.');
    std::wstring extension = dot == std::wstring::npos ? L"" : name.substr(dot);
    return extension == L".ppm" || extension == L".pfm";
}

} // namespace

OpenFiles ListOpenFiles()
{
    OpenFiles files;
    for (HANDLE handle : OwnHandles()) {
        if (GetFileType(handle) == FILE_TYPE_DISK) {
            files[handle] = FileName(handle);
        }
    }
    return files;
}
std::wstring NewImageFile(const OpenFiles& before)
{
    for (const auto& file : ListOpenFiles()) {
        auto earlier = before.find(file.first);
        bool isNew = earlier == before.end() || earlier->second != file.second;
        if (isNew && IsImageName(file.second)) {
            return file.second;
        }
    }
    return {};
}
