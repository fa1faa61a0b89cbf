// Folders and files of the tests, all inside the build tree.
#ifndef LUMIVAST_TEST_ENV_H
#define LUMIVAST_TEST_ENV_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The build tree's folder as a Windows path, without a trailing backslash.
std::string BuildFolder();
// The folder that holds the modules and the test programs.
std::string BinFolder();
// A new, empty folder for the named use, under the build tree; its path without a trailing backslash.
std::string FreshFolder(const std::string& name);
// A new folder under the build tree whose path has exactly the given length (at least the
// fresh folder's own length plus 2), without a trailing backslash.
std::string FolderOfLength(const std::string& name, size_t length);
// The same below a folder that exists, such as one whose length does not depend on where the
// project is checked out.
std::string FolderOfLengthIn(const std::string& base, size_t length);
// Points TMP and TEMP of this process at the folder.
void PointTempAt(const std::string& folder);
// Points TMP and TEMP of this process at a fresh folder and returns it.
std::string UseTempFolder(const std::string& name);
std::string ImportFolder(const std::string& tempFolder);

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The same for names that the ANSI calls cannot give.
std::string ReadWholeFile(const std::wstring& path);
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);
// The names of the files in the folder, in order; sub-folders left out.
std::vector<std::string> FileNamesIn(const std::string& folder);
void RemoveTree(const std::string& path);
// What the export writes, as small as it comes: a header of one pixel and the pixel.
std::string OwnImageBytes();
// Dates the file's last write this many seconds from now (negative: in the past).
bool DateLastWrite(const std::string& path, int64_t secondsFromNow);
// The same for a name that the ANSI calls cannot give.
bool DateLastWrite(const std::wstring& path, int64_t secondsFromNow);
// Dates every file in the folder before the hand-off window, as if its application had opened it
// long ago: the next export deletes or replaces it.
void AgePastHandOffWindow(const std::string& folder);
// Files of exports within their window under every numbered form of the name (Sunset-2.ppm to
// Sunset-99.ppm for "Sunset", ".ppm"), so that only the name itself is left to an export.
void TakeNumberedNames(const std::string& folder, const std::string& base, const std::string& extension);

// Starts a program of the test's own (no handle inherited, in this process's folder); process
// gets its handle, which the caller closes (null for a Unix program, of which Wine gives none).
// Wine 8.0's CreateProcess fails now and then with ERROR_INTERNAL_ERROR on a busy machine and
// starts nothing; then it is started once more.
bool StartTestProgram(const std::string& commandLine, HANDLE& process);

// The Linux path of a path on drive Z:.
std::string ToUnixPath(const std::string& windowsPath);
// Runs a shell command on the Linux side and gives its exit status, or -1 when it did not end in time.
int RunUnixCommand(const std::string& command);

#endif
