// The warning box shown when the host lacks a callback the plug-in needs.
#ifndef LUMIVAST_WARNING_H
#define LUMIVAST_WARNING_H

#include <windows.h>

#include "entry/HostApi.h"

constexpr UINT kHostVersionWarning = 16992;

bool RequireAdvanceState(AdvanceStateProc advanceState);
int ShowWarning(HWND owner, UINT stringNumber, const char* first, const char* second);

#endif
