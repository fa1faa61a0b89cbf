// Goes through an installer's pages as a user who accepts every default would: PageClicker
// PROGRAM [ARGUMENTS...] starts the program, and for each page that appears prints the texts of
// its controls (UTF-8, one per line, after a line "== page") and presses its default button
// (Next, Install, Finish), until the program ends. Exit code: the program's, or 3 when it did
// not end within two minutes. Works on Wine's null display driver, which draws nothing.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultButton = 1; // IDOK, Next on every page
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

std::string Utf8(const std::wstring& text)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], length, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

BOOL CALLBACK CollectText(HWND window, LPARAM context)
{
    if (IsWindowVisible(window)) {
        wchar_t text[4096] = {};
        GetWindowTextW(window, text, 4096);
        if (text[0] != L'\0') {
            reinterpret_cast<std::vector<std::string>*>(context)->push_back(Utf8(text));
        }
    }
    return TRUE;
}

// Every visible text of the window's controls, the inner page's too.
std::vector<std::string> PageTexts(HWND window)
{
    std::vector<std::string> texts;
    EnumChildWindows(window, CollectText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2) {
        return 2;
    }
    std::wstring line;
    for (int i = 1; i < count; ++i) {
        line += (i > 1 ? L" \"" : L"\"") + std::wstring(arguments[i]) + L"\"";
    }
    LocalFree(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return 2;
    }
    CloseHandle(started.hThread);
    std::vector<std::string> pressed; // the texts of the page last pressed on
    for (DWORD waited = 0; WaitForSingleObject(started.hProcess, 250) == WAIT_TIMEOUT; waited += 250) {
        if (waited > kPatienceMs) {
            TerminateProcess(started.hProcess, 3);
            break;
        }
        Search search{started.dwProcessId, nullptr};
        EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
        HWND next = search.found != nullptr ? GetDlgItem(search.found, kDefaultButton) : nullptr;
        if (next == nullptr || !IsWindowEnabled(next)) {
            continue;
        }
        Sleep(500); // the page fills in its texts as it is shown
        std::vector<std::string> texts = PageTexts(search.found);
        if (texts == pressed) {
            continue;
        }
        std::printf("== page\n");
        for (const std::string& text : texts) {
            std::printf("%s\n", text.c_str());
        }
        std::fflush(stdout);
        pressed = texts;
        PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(kDefaultButton, BN_CLICKED), reinterpret_cast<LPARAM>(next));
    }
    DWORD code = 3;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return static_cast<int>(code);
}
