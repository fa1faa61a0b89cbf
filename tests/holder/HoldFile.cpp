// Holds a file open without sharing, as another program may hold the export's output file or
// a running host its module. HoldFile PATH EVENT opens (or creates) the file, sets the event
// "EVENT held" and keeps the file until the event EVENT is set; both events belong to the
// caller. HoldFile PATH, for scripts, prints "held" and keeps the file until its input ends.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int HoldUntilEvent(HANDLE file, const std::string& event)
{
    HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, (event + " held").c_str());
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, event.c_str());
    if (held == nullptr || release == nullptr) {
        return 1;
    }
    SetEvent(held);
    WaitForSingleObject(release, 60000);
    return 0;
}

int HoldUntilInputEnds()
{
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    int status = argc == 3 ? HoldUntilEvent(file, argv[2]) : HoldUntilInputEnds();
    CloseHandle(file);
    return status;
}
