// Finding the About box that this process has open, for the programs that look at it.
#ifndef LUMIVAST_ABOUT_BOX_WINDOW_H
#define LUMIVAST_ABOUT_BOX_WINDOW_H

#include <windows.h>

constexpr char kAboutCaption[] = "About...";

// FindWindowEx compares the class without sending a message, so it cannot block on a busy
// host thread; boxes of other programs on the same desktop are skipped. By class and not by
// caption, which is in the module's language.
inline HWND FindAboutBox()
{
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "#32770", nullptr)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

#endif
