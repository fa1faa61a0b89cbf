#include "handoff/Launcher.h"

#include <windows.h>
#include <shlobj.h>

#include "Variant.h"
#include "entry/ExportContext.h"
#include "entry/HostApi.h"
#include "handoff/SafeBuffer.h"
#include "handoff/SettingsFile.h"

namespace {

constexpr char kSettingsFileName[] = "Plugin.ini";
constexpr char kSection[] = "General";
constexpr char kKey[] = "ApplicationPath";
constexpr uint32_t kCommandLineSize = 519;

bool IsDriveLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

// Windows takes either slash between folders, also in a hand-edited settings file.
bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

// Only an absolute folder is used, so that the started program never depends on the host's
// current folder or the search path; a quotation mark would split the command line.
bool IsUsableFolder(const PathString& folder)
{
    bool drive = folder.size() >= 3 && IsDriveLetter(folder[0]) && folder[1] == ':' && IsSeparator(folder[2]);
    bool network = folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1]);
    return (drive || network) && folder.find('"') == PathString::npos;
}

PathString Quoted(const PathString& text)
{
    return "\"" + text + "\"";
}

// The line must fit whole: a cut line would start the program with a wrong argument.
bool BuildCommandLine(char (&buffer)[kCommandLineSize], const PathString& executable, const PathString& image)
{
    PathString line = Quoted(executable) + " " + Quoted(image);
    if (line.size() >= kCommandLineSize) {
        return false;
    }
    FillBytes(buffer, sizeof(buffer), 0);
    SafeCopy(buffer, sizeof(buffer), line.c_str());
    return true;
}

bool StartProcess(char* commandLine)
{
    STARTUPINFOA startup;
    FillBytes(&startup, sizeof(startup), 0);
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process;
    FillBytes(&process, sizeof(process), 0);
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

} // namespace

bool GetProfileFolder(PathString& folder)
{
    folder.clear();
    char buffer[kPathBufferSize];
    FillBytes(buffer, sizeof(buffer), 0);
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PROFILE, nullptr, 0, buffer))) {
        return false;
    }
    folder = AddTrailingBackslash(buffer);
    return true;
}

bool LocateApplication(PathString& folder)
{
    SettingsFile& settings = GetSettingsFile();
    folder.clear();
    PathString profile;
    if (!GetProfileFolder(profile)) {
        return false;
    }
    PathString settingsPath = JoinPath(JoinPath(profile, LUMIVAST_SETTINGS_FOLDER), kSettingsFileName);
    if (!settings.Load(settingsPath.c_str())) {
        return false;
    }
    const char* value = settings.Lookup(kSection, kKey, nullptr);
    if (value == nullptr || !IsUsableFolder(value)) {
        return false;
    }
    folder = AddTrailingBackslash(value);
    return true;
}

int16_t LaunchApplication(const PathString& imagePath)
{
    PathString folder;
    char commandLine[kCommandLineSize];
    if (!LocateApplication(folder) ||
        !BuildCommandLine(commandLine, JoinPath(folder, LUMIVAST_EXECUTABLE_NAME), imagePath) ||
        !StartProcess(commandLine)) {
        return kResultLaunch;
    }
    return kResultOk;
}
