// Finds the Lumivast installation through its settings file and starts it with the image.
#ifndef LUMIVAST_LAUNCHER_H
#define LUMIVAST_LAUNCHER_H

#include <cstdint>

#include "handoff/AnsiFolder.h"
#include "handoff/PathString.h"

// The step at which the application was not found or not started.
enum ELaunchFault : uint32_t {
    LaunchNoFault = 0,
    LaunchNoProfile,
    LaunchSettingsNotOpened, // number: the system's error
    LaunchSettingsEmpty,
    LaunchSettingsTooLong,
    LaunchSettingsShortRead,
    LaunchSettingsNoLineEnd,
    LaunchSettingsLastLine, // the last line has no CR LF and was not read
    LaunchSettingsEntryLimit,
    LaunchSettingsNoKey,
    LaunchFolderEmpty,
    LaunchFolderQuoted,
    LaunchFolderRelative,
    LaunchLineTooLong, // number: the command line's length
    LaunchNotStarted,  // number: the system's error
    LaunchProfileNoAnsiName, // path: the profile folder as far as the code page shows it
};

struct LaunchFailure {
    ELaunchFault fault = LaunchNoFault;
    PathString path;  // the settings file, or the program
    PathString value; // ApplicationPath as the settings file gives it
    uint32_t number = 0;
};

// The user's profile folder, ending in a backslash, in a form the ANSI calls can open.
EFolderFault GetProfileFolder(PathString& folder);
bool LocateApplication(PathString& folder, LaunchFailure& failure);
// 0 when the program was started, else -30901 with the step that failed in the failure.
int16_t LaunchApplication(const PathString& imagePath, LaunchFailure& failure);

#endif
