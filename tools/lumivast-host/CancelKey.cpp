/*
 * Turns Ctrl+C and Ctrl+Break into a flag for the export to poll; Windows runs the handler on its
 * own thread, hence the atomic.
 */
#include "tools/lumivast-host/CancelKey.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> cancelRequested{false};

BOOL WINAPI OnConsoleControl(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        cancelRequested = true;
        return TRUE;
    }
    return FALSE;
}

} // namespace

void CatchCancelKey()
{
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

bool CancelRequested()
{
    return cancelRequested;
}
