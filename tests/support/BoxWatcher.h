// A test thread that finds the message boxes of this process while they are open, reads them
// and closes them with OK, so that the thread that showed a box can go on.
#ifndef LUMIVAST_BOX_WATCHER_H
#define LUMIVAST_BOX_WATCHER_H

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

// What was read from one box while it was open.
struct BoxSeen {
    std::string caption;
    std::string text;
    bool hasIcon = false;
    HICON icon = nullptr;
    std::vector<int> buttons; // identifiers of the visible push buttons, in child order
    LONG style = 0;
    HWND owner = nullptr;
};

class BoxWatcher {
public:
    BoxWatcher() { thread = CreateThread(nullptr, 0, Run, this, 0, nullptr); }
    ~BoxWatcher() { Stop(); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // Ends the watch; what it saw is complete afterwards.
    void Stop()
    {
        if (thread != nullptr) {
            InterlockedExchange(&stop, 1);
            WaitForSingleObject(thread, 60000);
            CloseHandle(thread);
            thread = nullptr;
        }
    }

    std::vector<BoxSeen> seen;

    // Identifiers of the static text and of the icon in the system's message box.
    static constexpr int kTextControl = 0xFFFF;
    static constexpr int kIconControl = 1088;

private:
    // A visible dialog-class window of this process: other test programs share the desktop.
    static BOOL CALLBACK MatchBox(HWND window, LPARAM context)
    {
        char className[64] = {};
        GetClassNameA(window, className, sizeof(className));
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (std::strcmp(className, "#32770") == 0 && process == GetCurrentProcessId() && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(context) = window;
            return FALSE;
        }
        return TRUE;
    }

    static HWND FindBox()
    {
        HWND found = nullptr;
        EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    static BoxSeen Read(HWND box)
    {
        BoxSeen seen;
        char text[1024] = {};
        GetWindowTextA(box, text, sizeof(text));
        seen.caption = text;
        std::memset(text, 0, sizeof(text));
        GetDlgItemTextA(box, kTextControl, text, sizeof(text));
        seen.text = text;
        seen.style = GetWindowLongA(box, GWL_STYLE);
        seen.owner = GetWindow(box, GW_OWNER);
        HWND icon = GetDlgItem(box, kIconControl);
        if (icon != nullptr && IsWindowVisible(icon)) {
            seen.icon = reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0));
            seen.hasIcon = seen.icon != nullptr;
        }
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            char className[64] = {};
            GetClassNameA(child, className, sizeof(className));
            if (_stricmp(className, "Button") == 0 && IsWindowVisible(child)) {
                seen.buttons.push_back(GetDlgCtrlID(child));
            }
        }
        return seen;
    }

    static DWORD WINAPI Run(void* parameter)
    {
        auto* self = static_cast<BoxWatcher*>(parameter);
        DWORD deadline = GetTickCount() + 120000;
        while (InterlockedCompareExchange(&self->stop, 0, 0) == 0 && GetTickCount() < deadline) {
            HWND box = FindBox();
            if (box == nullptr) {
                Sleep(20);
                continue;
            }
            // Visible only once its initialisation has laid it out: nothing to wait for.
            self->seen.push_back(Read(box));
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            while (IsWindow(box) && GetTickCount() < deadline) {
                Sleep(10);
            }
        }
        return 0;
    }

    HANDLE thread = nullptr;
    LONG stop = 0;
};

#endif
