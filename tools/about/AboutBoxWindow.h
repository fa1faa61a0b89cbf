// Finding the About box that this process has open, for the programs that look at it.
#ifndef LUMIVAST_ABOUT_BOX_WINDOW_H
#define LUMIVAST_ABOUT_BOX_WINDOW_H

#include <windows.h>

constexpr char kAboutCaption[] = "About...";

// FindWindowEx compares the caption without sending a message, so it cannot block on a busy
// host thread; boxes of other programs on the same desktop are skipped.
inline HWND FindAboutBox()
{
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, nullptr, kAboutCaption)) != nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
            return window;
        }
    }
    return nullptr;
}

#endif
