// Goes through an installer's pages as a user who accepts every default would: PageClicker
// PROGRAM [ARGUMENTS...] starts the program, and for each page that appears prints the texts of
// its controls (UTF-8, one per line, after a line "== page") and presses its default button
// (Next, Install, Finish, OK, Yes, or Cancel after a failure), until the program ends. With
// --ask first, it has the page painted, prints "== ready" after the texts and reads from its
// input the number of the button to press (1 Next or OK, 2 Cancel, 6 Yes), so that a script can
// take a picture of each page first. Exit code: the program's, or 3 when it did not end within
// two minutes. Works on Wine's null display driver, which draws nothing, and on a real display.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Next on every page, Yes in a question, and Cancel, the one left on a page after a failure.
constexpr int kDefaultButtons[] = {IDOK, IDYES, IDCANCEL};
constexpr DWORD kPatienceMs = 120000;

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchInnerPage(HWND window, LPARAM context)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        *reinterpret_cast<HWND*>(context) = window;
        return FALSE;
    }
    return TRUE;
}

// The page shown: the top window, and the inner dialog that the installer makes anew for each
// of its pages and shows once the page is complete (none in a message box or the language
// dialog). The installer's window is the one with the frame of its pages.
constexpr int kPageFrame = 1018;

struct Page {
    HWND top = nullptr;
    HWND inner = nullptr;
    bool operator==(const Page& other) const { return top == other.top && inner == other.inner; }
};

Page Shown(DWORD process)
{
    Search search{process, nullptr};
    EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
    Page page{search.found, nullptr};
    if (page.top != nullptr && GetDlgItem(page.top, kPageFrame) != nullptr) {
        EnumChildWindows(page.top, MatchInnerPage, reinterpret_cast<LPARAM>(&page.inner));
        if (page.inner == nullptr) {
            page.top = nullptr; // between two pages
        }
    }
    return page;
}

HWND DefaultButton(HWND window)
{
    for (int id : kDefaultButtons) {
        HWND button = GetDlgItem(window, id);
        if (button != nullptr && IsWindowEnabled(button)) {
            return button;
        }
    }
    return nullptr;
}

std::string Utf8(const std::wstring& text)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], length, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

BOOL CALLBACK PrintText(HWND window, LPARAM)
{
    if (IsWindowVisible(window)) {
        wchar_t text[4096] = {};
        GetWindowTextW(window, text, 4096);
        if (text[0] != L'\0') {
            std::printf("%s\n", Utf8(text).c_str());
        }
    }
    return TRUE;
}

// The number of the button that the script chose, or 0 when its input ended.
int AskedButton()
{
    char line[32] = {};
    return std::fgets(line, sizeof(line), stdin) != nullptr ? std::atoi(line) : 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    bool ask = count > 1 && std::wstring(arguments[1]) == L"--ask";
    int first = ask ? 2 : 1;
    if (count <= first) {
        return 2;
    }
    std::wstring line;
    for (int i = first; i < count; ++i) {
        std::wstring argument = arguments[i];
        // An uninstaller takes the folder after _?= as the rest of the line, without quotes.
        bool bare = argument.rfind(L"_?=", 0) == 0;
        line += (i > first ? L" " : L"") + (bare ? argument : L"\"" + argument + L"\"");
    }
    LocalFree(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return 2;
    }
    CloseHandle(started.hThread);
    Page pressed; // the page last pressed on
    for (DWORD waited = 0; WaitForSingleObject(started.hProcess, 250) == WAIT_TIMEOUT; waited += 250) {
        if (waited > kPatienceMs) {
            TerminateProcess(started.hProcess, 3);
            break;
        }
        Page page = Shown(started.dwProcessId);
        HWND button = page.top != nullptr ? DefaultButton(page.top) : nullptr;
        if (button == nullptr || page == pressed) {
            continue;
        }
        // The installer fills a page before it reads its messages again: once it has answered
        // one, the page is whole (a custom page shows its dialog before adding the controls).
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(page.top, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &answer);
        std::printf("== page\n");
        EnumChildWindows(page.top, PrintText, 0);
        int id = GetDlgCtrlID(button);
        if (ask) {
            // Painted before the script looks: the paint messages are handled before RedrawWindow returns.
            RedrawWindow(page.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            std::printf("== ready\n");
            std::fflush(stdout);
            id = AskedButton();
            if (id == 0) {
                TerminateProcess(started.hProcess, 3);
                break;
            }
            button = GetDlgItem(page.top, id);
        }
        std::fflush(stdout);
        pressed = page;
        PostMessageW(page.top, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    DWORD code = 3;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return static_cast<int>(code);
}
