#include "FaultEnv.h"

#include "TestEnv.h"

HeldFile HoldFile(const std::string& path, const std::string& eventName)
{
    HeldFile holder;
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, (eventName + " held").c_str());
    HANDLE process = nullptr;
    if (StartTestProgram("\"" + BinFolder() + "\\HoldFile.exe\" \"" + path + "\" \"" + eventName + "\"", process)) {
        holder = {process, release};
        if (WaitForSingleObject(held, 30000) != WAIT_OBJECT_0) {
            ReleaseFile(holder);
        }
    } else {
        CloseHandle(release);
    }
    CloseHandle(held);
    return holder;
}

bool ReleaseFile(HeldFile& held)
{
    SetEvent(held.release);
    bool ended = WaitForSingleObject(held.process, 30000) == WAIT_OBJECT_0;
    CloseHandle(held.process);
    CloseHandle(held.release);
    held = HeldFile{};
    return ended;
}

bool MountTmpfs(const std::string& folder, const std::string& options)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    return RunUnixCommand("mount -t tmpfs -o " + options + " tmpfs '" + ToUnixPath(folder) + "'") == 0;
}

bool MountFullTmpfs(const std::string& folder)
{
    if (!MountTmpfs(folder, "size=4k")) {
        return false;
    }
    // The filler takes all 4 KiB; reading back 4096 bytes proves that it fitted, since
    // WriteWholeFile reports no failure.
    WriteWholeFile(folder + "\\filler.bin", std::string(4096, 'f'));
    return ReadWholeFile(folder + "\\filler.bin").size() == 4096;
}

std::string FatMissing()
{
    if (RunUnixCommand("test -c /dev/fuse") != 0) {
        return "/dev/fuse";
    }
    if (RunUnixCommand("command -v fusefat >/dev/null && command -v mkfs.fat >/dev/null") != 0) {
        return "fusefat or mkfs.fat (scripts/setup.sh installs them)";
    }
    return "";
}

// fusefat mounts before it leaves for the background, so the file system is there on return.
bool MountFat(const std::string& folder, const std::string& image, int mebibytes)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string file = "'" + ToUnixPath(image) + "'";
    return RunUnixCommand("rm -f " + file + " && truncate -s " + std::to_string(mebibytes) + "M " + file +
                          " && mkfs.fat " + file + " >/dev/null && TZ=UTC0 fusefat -o rw+ " + file + " '" + ToUnixPath(folder) +
                          "' >/dev/null 2>&1") == 0;
}

uint64_t FreeBytes(const std::string& folder)
{
    ULARGE_INTEGER available{};
    return GetDiskFreeSpaceExA(folder.c_str(), &available, nullptr, nullptr) ? available.QuadPart : 0;
}

bool Unmount(const std::string& folder)
{
    return RunUnixCommand("umount '" + ToUnixPath(folder) + "'") == 0;
}

void UnmountLazily(const std::string& folder)
{
    RunUnixCommand("umount -l '" + ToUnixPath(folder) + "' 2>/dev/null");
}
