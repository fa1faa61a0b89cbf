#include "host/AboutDialog.h"

#include <string>

#include "entry/Error.h"
#include "host/ModuleInstance.h"
#include "host/ModuleLanguage.h"
#include "host/ModuleStrings.h"
#include "resources/StringIds.h"

namespace {

constexpr WORD kAboutDialog = 16000;
constexpr UINT kAboutText = 16000;
constexpr int kAboutTextControl = 3;
constexpr int kAboutTextSize = 500;
constexpr WORD kModuleManifest = 2;

HANDLE CreateModuleActCtx()
{
    ACTCTXA request = {};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = GetModuleInstance();
    request.lpResourceName = MAKEINTRESOURCEA(kModuleManifest);
    return CreateActCtxA(&request);
}

// Runs the modal box with the module's own activation context, so that its controls come
// from the libraries the module's manifest names and not from whatever the host has active.
// Nothing between activation and deactivation can throw: the dialog procedure does not.
void RunAboutBox(HWND owner)
{
    HANDLE context = CreateModuleActCtx();
    ULONG_PTR cookie = 0;
    bool active = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie);
    DialogBoxParamW(GetModuleInstance(), MAKEINTRESOURCEW(kAboutDialog), owner, AboutDialogProc, 0);
    if (active) {
        DeactivateActCtx(0, cookie);
    }
    if (context != INVALID_HANDLE_VALUE) {
        ReleaseActCtx(context);
    }
}

// The texts in the module's language, wide so that every language's letters and the
// registered sign appear whatever the code page; the template's English words stay where the
// module has none.
void FillAboutText(HWND dialog)
{
    LANGID language = ModuleLanguage();
    std::wstring text = LoadModuleText(kAboutText, language);
    if (text.size() >= kAboutTextSize) {
        text.resize(kAboutTextSize - 1);
    }
    SetDlgItemTextW(dialog, kAboutTextControl, text.c_str());
    std::wstring caption = LoadModuleText(LUMIVAST_TEXT_ABOUT_CAPTION, language);
    if (!caption.empty()) {
        SetWindowTextW(dialog, caption.c_str());
    }
    std::wstring ok = LoadModuleText(LUMIVAST_TEXT_ABOUT_OK, language);
    if (!ok.empty()) {
        SetDlgItemTextW(dialog, IDOK, ok.c_str());
    }
}

// Where a box of the given size starts along one axis: the free room of the reference
// divided by the share, then pulled back inside the screen's far edge but not past its origin.
int PlaceOnAxis(int referenceStart, int referenceSize, int boxSize, int share, int shift, int screenSize)
{
    int free = referenceSize - boxSize;
    int position = (free > 0 ? free : 0) / share + referenceStart - shift;
    if (position + boxSize > screenSize) {
        int last = screenSize - boxSize;
        position = last > 0 ? last : 0;
    }
    return position;
}

// The width of a caption button; narrower without a system menu, which takes no room.
int CaptionButtonWidth(HWND dialog)
{
    int width = GetSystemMetrics(SM_CXSIZE);
    if ((GetWindowLongA(dialog, GWL_STYLE) & WS_SYSMENU) == 0) {
        width -= width / 3;
    }
    return width;
}

} // namespace

int16_t ShowAbout(const AboutRecord* record)
{
    ThrowIfNull(record);
    if (record->platformData == nullptr) {
        return kResultParam;
    }
    RunAboutBox(static_cast<HWND>(record->platformData->hwnd));
    return kResultOk;
}

INT_PTR CALLBACK AboutDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        CenterDialog(window);
        FillAboutText(window);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(window, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void CenterDialog(HWND dialog)
{
    ThrowIfNull(dialog);
    HWND reference = GetParent(dialog);
    if (reference == nullptr) {
        reference = GetDesktopWindow();
    }
    RECT area;
    GetClientRect(reference, &area);
    POINT topLeft = {area.left, area.top};
    POINT bottomRight = {area.right, area.bottom};
    ClientToScreen(reference, &topLeft);
    ClientToScreen(reference, &bottomRight);
    RECT box;
    GetWindowRect(dialog, &box);
    int boxWidth = box.right - box.left;
    int boxHeight = box.bottom - box.top;
    int x = PlaceOnAxis(topLeft.x, bottomRight.x - topLeft.x, boxWidth, 2, CaptionButtonWidth(dialog),
                        GetSystemMetrics(SM_CXSCREEN));
    int y = PlaceOnAxis(topLeft.y, bottomRight.y - topLeft.y, boxHeight, 3, 0, GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}
