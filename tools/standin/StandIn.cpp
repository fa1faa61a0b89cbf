// Stand-in for the Lumivast application, built as "Lumivast 4.exe" (64-bit) or
// "Lumivast 3.exe" (32-bit) into the bin folder. Start it as the plug-in does:
//
//     "<folder>\Lumivast 4.exe" "<image path>"
//
// It writes, next to itself:
//   launch-report.txt   one "key=value" per line, always, and only once it is complete
//                       (written under another name, then renamed):
//     command-line=     the raw command line (GetCommandLineW)
//     current-folder=   the folder it was started in (GetCurrentDirectoryW)
//     argument-count=   the number of arguments as CommandLineToArgvW splits them
//     argument-N=       each argument, N from 0
//     image-path=       the image's path in its long form (GetLongPathNameW), empty when it cannot be had
//     image-closed=     yes when the image opened sharing only reading (no one holds it open for writing)
//     image-format=     P6 or PF, empty when the header cannot be read
//     image-width=, image-height=, image-scale=, image-header-bytes=
//     image-expected-bytes=  header + width x height x 6 (P6) or x 12 (PF)
//     image-bytes=      the file's size
//     image-complete=   yes when the size is exactly the expected one
//     image-digest=     64-bit FNV-1a of the bytes read, as 16 hex digits
//     preview=          the path of launch-preview.png, or empty when none was written
//     result=           ok, or what went wrong: "image is missing", "image is held open for
//                       writing", "image cannot be opened: system error N", ...
//   launch-preview.png  the image as 8-bit RGB (top byte of each 16-bit sample, float samples
//                       clamped to 0..1), written whenever the image is complete.
//   launch-held.txt     with LUMIVAST_STANDIN_HOLD set: written once it has started; it then
//                       waits for launch-release.txt next to itself before it opens the image,
//                       as a real application takes its time to start.
//   launch-mapped.txt   with LUMIVAST_STANDIN_MAP set: written once the report is in and the image
//                       is mapped, as viewers of large images keep it; the view stays (the file
//                       handle closed) until launch-unmap.txt appears next to itself.
// The image is argument 1; further arguments are recorded and otherwise ignored. The exit code
// is 0 when the result is ok, else 1. The application reads its command line as UTF-16 and
// opens the image with the wide calls, as the real one does, so a path that the ANSI code page
// cannot show arrives as it was; the report is UTF-8.
#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <sstream>
#include <string>

#include "NetpbmImage.h"
#include "PngFile.h"
#include "tools/hostkit/Digest.h"
#include "tools/hostkit/Marker.h"

namespace {

std::string OwnFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

std::string Utf8(const std::wstring& text)
{
    if (text.empty()) {
        return {};
    }
    int size = static_cast<int>(text.size());
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

std::wstring LongPath(const std::wstring& path)
{
    std::wstring buffer(32768, L'\0');
    DWORD length = GetLongPathNameW(path.c_str(), &buffer[0], static_cast<DWORD>(buffer.size()));
    return length == 0 || length >= buffer.size() ? std::wstring() : buffer.substr(0, length);
}

std::wstring CurrentFolder()
{
    std::wstring buffer(32768, L'\0');
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), &buffer[0]);
    return length == 0 || length >= buffer.size() ? std::wstring() : buffer.substr(0, length);
}

// The whole file through a handle that lets others only read; the system's error when it cannot
// be opened so, as while a writer holds it. Readers are let in: a host that looks at the finished
// file must not make the application fail.
DWORD ReadUnlessWritten(const std::wstring& path, std::string& bytes)
{
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    char chunk[65536];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof(chunk), &read, nullptr) && read > 0) {
        bytes.append(chunk, read);
    }
    CloseHandle(file);
    return ERROR_SUCCESS;
}

// Why the image could not be read: not there, held by a writer, or what the system said.
std::string UnreadReason(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return "image is missing";
    }
    if (error == ERROR_SHARING_VIOLATION) {
        return "image is held open for writing";
    }
    return "image cannot be opened: system error " + std::to_string(error);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.good();
}

// False when the test that holds it never lets it go on.
bool PassHold(const std::string& folder)
{
    if (GetEnvironmentVariableA("LUMIVAST_STANDIN_HOLD", nullptr, 0) == 0) {
        return true;
    }
    return WriteMarker(folder + "launch-held.txt") && WaitForMarker(folder + "launch-release.txt");
}

// A view of the image kept while the test holds it: the file cannot be cut or deleted meanwhile.
void KeepMapped(const std::wstring& imagePath, const std::string& folder)
{
    if (GetEnvironmentVariableA("LUMIVAST_STANDIN_MAP", nullptr, 0) == 0) {
        return;
    }
    HANDLE file = CreateFileW(imagePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE mapping = file == INVALID_HANDLE_VALUE ? nullptr : CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    const void* view = mapping == nullptr ? nullptr : MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (mapping != nullptr) {
        CloseHandle(mapping);
    }
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    if (view != nullptr && WriteMarker(folder + "launch-mapped.txt")) {
        WaitForMarker(folder + "launch-unmap.txt");
    }
    if (view != nullptr) {
        UnmapViewOfFile(view);
    }
}

const char* YesNo(bool value)
{
    return value ? "yes" : "no";
}

// Checks the image and writes its preview; the result line's text.
std::string ExamineImage(const std::wstring& imagePath, const std::string& folder, std::ostringstream& report)
{
    report << "image-path=" << Utf8(LongPath(imagePath)) << "\n";
    std::string bytes;
    DWORD error = ReadUnlessWritten(imagePath, bytes);
    report << "image-closed=" << YesNo(error == ERROR_SUCCESS) << "\n";
    if (error != ERROR_SUCCESS) {
        report << "preview=\n";
        return UnreadReason(error);
    }
    NetpbmImage image;
    bool parsed = ParseNetpbmHeader(bytes, image);
    bool complete = parsed && bytes.size() == image.expectedBytes;
    report << "image-format=" << image.format << "\nimage-width=" << image.width << "\nimage-height=" << image.height
           << "\nimage-scale=" << image.scale << "\nimage-header-bytes=" << image.headerBytes
           << "\nimage-expected-bytes=" << image.expectedBytes << "\nimage-bytes=" << bytes.size()
           << "\nimage-complete=" << YesNo(complete) << "\nimage-digest=" << Digest(bytes) << "\n";
    std::string preview = folder + "launch-preview.png";
    bool previewWritten = complete && WriteFileBytes(preview, EncodePng(image.width, image.height, ToRgb8(bytes, image)));
    report << "preview=" << (previewWritten ? preview : "") << "\n";
    if (!parsed) {
        return "no P6 or PF header";
    }
    if (!complete) {
        return "image size is not header + samples";
    }
    return previewWritten ? "ok" : "preview cannot be written";
}

} // namespace

int main()
{
    std::string folder = OwnFolder();
    std::ostringstream report;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    report << "command-line=" << Utf8(GetCommandLineW()) << "\ncurrent-folder=" << Utf8(CurrentFolder())
           << "\nargument-count=" << argc << "\n";
    for (int index = 0; index < argc; ++index) {
        report << "argument-" << index << "=" << Utf8(argv[index]) << "\n";
    }
    std::string result = "no image argument";
    std::wstring imagePath = argc >= 2 ? argv[1] : L"";
    LocalFree(argv);
    if (!PassHold(folder)) {
        result = "never released";
    } else if (!imagePath.empty()) {
        result = ExamineImage(imagePath, folder, report);
    }
    report << "result=" << result << "\n";
    std::string partial = folder + "launch-report.tmp";
    std::string final = folder + "launch-report.txt";
    if (!WriteFileBytes(partial, report.str()) ||
        !MoveFileExA(partial.c_str(), final.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return 1;
    }
    KeepMapped(imagePath, folder);
    return result == "ok" ? 0 : 1;
}
