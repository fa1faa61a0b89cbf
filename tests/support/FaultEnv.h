// Faults that tests put in the module's way from outside: another process holding a file
// open without sharing, and a folder made a small file system of its own (tmpfs, as root).
#ifndef LUMIVAST_FAULT_ENV_H
#define LUMIVAST_FAULT_ENV_H

#include <windows.h>

#include <string>

struct HeldFile {
    HANDLE process = nullptr;
    HANDLE release = nullptr;
};

// HoldFile.exe opens the file (creating it when missing) and holds it until ReleaseFile; the
// held object is empty when the holder did not get the file in time.
HeldFile HoldFile(const std::string& path, const std::string& eventName);
// Lets the holder go and waits for it to end; true when it ended in time.
bool ReleaseFile(HeldFile& held);

bool MountTmpfs(const std::string& folder, const std::string& options);
// The folder a file system of one full page: a file opens in it, and every write fails
// (filler.bin takes the page).
bool MountFullTmpfs(const std::string& folder);
// A plain unmount, which fails while a file in it is open.
bool Unmount(const std::string& folder);
void UnmountLazily(const std::string& folder);

#endif
