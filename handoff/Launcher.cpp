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
ELaunchFault FolderFault(const PathString& folder)
{
    bool drive = folder.size() >= 3 && IsDriveLetter(folder[0]) && folder[1] == ':' && IsSeparator(folder[2]);
    bool network = folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1]);
    if (folder.empty()) {
        return LaunchFolderEmpty;
    }
    if (folder.find('"') != PathString::npos) {
        return LaunchFolderQuoted;
    }
    return drive || network ? LaunchNoFault : LaunchFolderRelative;
}

// Why the settings gave no value: what the reader refused, or what it did not read.
ELaunchFault SettingsFault(const SettingsFile& settings)
{
    switch (settings.fault) {
    case SettingsNotOpened:
        return LaunchSettingsNotOpened;
    case SettingsEmpty:
        return LaunchSettingsEmpty;
    case SettingsTooLong:
        return LaunchSettingsTooLong;
    case SettingsShortRead:
        return LaunchSettingsShortRead;
    case SettingsNoLineEnd:
        return LaunchSettingsNoLineEnd;
    default:
        break;
    }
    if (!settings.unreadText) {
        return LaunchSettingsNoKey;
    }
    return settings.entryCount == kSettingsMaxEntries ? LaunchSettingsEntryLimit : LaunchSettingsLastLine;
}

PathString Quoted(const PathString& text)
{
    return "\"" + text + "\"";
}

// The line must fit whole: a cut line would start the program with a wrong argument.
bool BuildCommandLine(char (&buffer)[kCommandLineSize], const PathString& executable, const PathString& image,
                      LaunchFailure& failure)
{
    PathString line = Quoted(executable) + " " + Quoted(image);
    if (line.size() >= kCommandLineSize) {
        failure = {LaunchLineTooLong, executable, "", static_cast<uint32_t>(line.size())};
        return false;
    }
    FillBytes(buffer, sizeof(buffer), 0);
    SafeCopy(buffer, sizeof(buffer), line.c_str());
    return true;
}

// The application gets no handle of the host's, not even its standard ones (null, given as
// such): a file or pipe of the host's that it held would stay in use for as long as it runs.
// It starts in its own folder, not in the host's current one (wherever the user last opened a
// file: a USB stick, a card, a share), which it would keep in use and search for its DLLs.
bool StartProcess(char* commandLine, const PathString& folder, const PathString& executable, LaunchFailure& failure)
{
    STARTUPINFOA startup;
    FillBytes(&startup, sizeof(startup), 0);
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process;
    FillBytes(&process, sizeof(process), 0);
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, folder.c_str(),
                        &startup, &process)) {
        failure = {LaunchNotStarted, executable, "", GetLastError()};
        return false;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

} // namespace

EFolderFault GetProfileFolder(PathString& folder)
{
    folder.clear();
    wchar_t buffer[kPathBufferSize] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, buffer))) {
        return FolderNotGiven;
    }
    return AnsiFolderFrom(buffer, folder);
}

bool LocateApplication(PathString& folder, LaunchFailure& failure)
{
    SettingsFile& settings = GetSettingsFile();
    folder.clear();
    PathString profile;
    EFolderFault profileFault = GetProfileFolder(profile);
    if (profileFault != FolderNoFault) {
        failure.fault = profileFault == FolderNoAnsiName ? LaunchProfileNoAnsiName : LaunchNoProfile;
        failure.path = profile;
        return false;
    }
    failure.path = JoinPath(JoinPath(profile, LUMIVAST_SETTINGS_FOLDER), kSettingsFileName);
    const char* value = settings.Load(failure.path.c_str()) ? settings.Lookup(kSection, kKey, nullptr) : nullptr;
    if (value == nullptr) {
        failure.fault = SettingsFault(settings);
        failure.number = settings.openError;
        return false;
    }
    failure.value = value;
    failure.fault = FolderFault(failure.value);
    if (failure.fault != LaunchNoFault) {
        return false;
    }
    folder = AddTrailingBackslash(value);
    return true;
}

int16_t LaunchApplication(const PathString& imagePath, LaunchFailure& failure)
{
    PathString folder;
    char commandLine[kCommandLineSize];
    if (!LocateApplication(folder, failure)) {
        return kResultLaunch;
    }
    PathString executable = JoinPath(folder, LUMIVAST_EXECUTABLE_NAME);
    if (!BuildCommandLine(commandLine, executable, imagePath, failure) ||
        !StartProcess(commandLine, folder, executable, failure)) {
        return kResultLaunch;
    }
    return kResultOk;
}
