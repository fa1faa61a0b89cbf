// Faults that tests put in the module's way from outside: another process holding a file
// open without sharing, and a folder made a small file system of its own (tmpfs or a real FAT,
// as root).
#ifndef LUMIVAST_FAULT_ENV_H
#define LUMIVAST_FAULT_ENV_H

#include <windows.h>

#include <cstdint>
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
// What a real FAT file system needs here and lacks (/dev/fuse, fusefat, mkfs.fat); empty when
// nothing is missing.
std::string FatMissing();
// The folder a new FAT file system of that many MiB, made in the image file and served by
// fusefat, which runs on its own until the folder is unmounted. fusefat reads the times in its
// time zone; in UTC it gives them as Windows reads FAT's.
bool MountFat(const std::string& folder, const std::string& image, int mebibytes);
// What the file system of the folder has free, as the module's calls see it.
uint64_t FreeBytes(const std::string& folder);
// A plain unmount, which fails while a file in it is open.
bool Unmount(const std::string& folder);
void UnmountLazily(const std::string& folder);

#endif
