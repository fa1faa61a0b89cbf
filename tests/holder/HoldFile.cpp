// Holds a file open without sharing, as another program may hold the export's output file:
// HoldFile PATH EVENT opens (or creates) the file, sets the event "EVENT held" and keeps the
// file until the event EVENT is set. Both events belong to the caller.
#include <windows.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, (std::string(argv[2]) + " held").c_str());
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
    if (file == INVALID_HANDLE_VALUE || held == nullptr || release == nullptr) {
        return 1;
    }
    SetEvent(held);
    WaitForSingleObject(release, 60000);
    CloseHandle(file);
    return 0;
}
