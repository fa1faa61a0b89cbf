/*
 * Finds a newly opened image file by comparing two listings of the process's disk file handles.
 * The caller takes the first with ListOpenFiles and later passes it to NewImageFile, which takes
 * the second itself and returns the first match in handle order.
 */
#include "tools/lumivast-host/WrittenFile.h"

#include <vector>

#include "tools/hostkit/OwnHandles.h"

namespace {

// The file's name without its folder, as the file system keeps it.
std::wstring FileName(HANDLE file)
{
    std::vector<unsigned char> buffer(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
    if (!GetFileInformationByHandleEx(file, FileNameInfo, info, static_cast<DWORD>(buffer.size()))) {
        return {};
    }
    // FileNameLength counts bytes, not characters, hence the division.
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
        // Windows can reuse a closed handle's value, so a known handle with a different name also
        // counts as new.
        bool isNew = earlier == before.end() || earlier->second != file.second;
        if (isNew && IsImageName(file.second)) {
            return file.second;
        }
    }
    return {};
}
