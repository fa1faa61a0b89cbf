/*
 * Puts outside faults in a test's way through a helper process and Unix mounts. HoldFile starts
 * the helper and returns its process and release event; ReleaseFile signals that event, waits for
 * the process and closes both handles. MountTmpfs and Unmount run shell commands on the folder's
 * Unix path and count exit status 0 as success.
 */
#include "FaultEnv.h"

#include "TestEnv.h"

HeldFile HoldFile(const std::string& path, const std::string& eventName)
{
    HeldFile holder;
    // Both events exist before the helper starts and are manual-reset, so a signal stays set even
    // when nobody waits for it yet.
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, (eventName + " held").c_str());
    std::string line = "\"" + BinFolder() + "\\HoldFile.exe\" \"" + path + "\" \"" + eventName + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        holder = {process.hProcess, release};
        if (WaitForSingleObject(held, 30000) != WAIT_OBJECT_0) {
            // ReleaseFile also empties holder, so the caller gets null handles after a time-out.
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

bool Unmount(const std::string& folder)
{
    return RunUnixCommand("umount '" + ToUnixPath(folder) + "'") == 0;
}

void UnmountLazily(const std::string& folder)
{
    RunUnixCommand("umount -l '" + ToUnixPath(folder) + "' 2>/dev/null");
}
