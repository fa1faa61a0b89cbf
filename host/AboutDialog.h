// The modal About box.
#ifndef LUMIVAST_ABOUT_DIALOG_H
#define LUMIVAST_ABOUT_DIALOG_H

#include <cstdint>

#include <windows.h>

#include "entry/HostApi.h"

int16_t ShowAbout(const AboutRecord* record);
INT_PTR CALLBACK AboutDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Throws the guard code for a null dialog, whereas AboutDialogProc answers a null window with
// FALSE.
void CenterDialog(HWND dialog);

#endif
