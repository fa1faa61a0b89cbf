// lumivast-about [module] [--close-when FILE]: shows the module's About box over a window
// that stands in for the host's, says on stdout when the box is up, and presses OK once FILE
// exists (or after a minute). The exit code is 0 when the About call gave 0.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "Variant.h"
#include "entry/HostApi.h"
#include "tools/about/AboutBoxWindow.h"

namespace {

constexpr DWORD kLongestWait = 60000;

std::atomic<bool> aboutReturned{false};

struct Arguments {
    std::string module;
    std::string closeWhen;
};

Arguments ReadArguments(int argc, char** argv)
{
    char folder[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, folder, MAX_PATH);
    *std::strrchr(folder, '\\') = '\0';
    Arguments arguments{std::string(folder) + "\\" + LUMIVAST_MODULE_FILE, ""};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--close-when") == 0 && i + 1 < argc) {
            arguments.closeWhen = argv[++i];
        } else {
            arguments.module = argv[i];
        }
    }
    return arguments;
}

HWND CreateHostWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = "LumivastAboutHost";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  112, 64, 800, 600, nullptr, nullptr, windowClass.hInstance, nullptr);
    UpdateWindow(window);
    return window;
}

// Waits for the box, reports it, and presses its OK button when told to or when time is up.
void CloseWhenDone(const std::string& closeWhen)
{
    HWND box = nullptr;
    for (DWORD waited = 0; box == nullptr && !aboutReturned && waited < kLongestWait; waited += 50) {
        box = FindAboutBox();
        Sleep(50);
    }
    if (box == nullptr) {
        std::printf("no About box appeared\n");
        std::fflush(stdout);
        return;
    }
    std::printf("About box shown\n");
    std::fflush(stdout);
    for (DWORD waited = 0; !closeWhen.empty() && waited < kLongestWait; waited += 100) {
        if (GetFileAttributesA(closeWhen.c_str()) != INVALID_FILE_ATTRIBUTES) {
            break;
        }
        Sleep(100);
    }
    SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments = ReadArguments(argc, argv);
    HMODULE module = LoadLibraryA(arguments.module.c_str());
    auto pluginMain = reinterpret_cast<PluginMainProc>(
        reinterpret_cast<void*>(GetProcAddress(module, "PluginMain")));
    if (pluginMain == nullptr) {
        std::fprintf(stderr, "lumivast-about: cannot load PluginMain from %s\n", arguments.module.c_str());
        return 2;
    }
    PlatformData platform{CreateHostWindow()};
    AboutRecord about{};
    about.platformData = &platform;
    intptr_t data = 0;
    int16_t result = 12345;
    std::thread closer(CloseWhenDone, arguments.closeWhen);
    pluginMain(kSelectorAbout, &about, &data, &result);
    aboutReturned = true;
    closer.join();
    std::printf("About gave %d\n", result);
    FreeLibrary(module);
    return result == 0 ? 0 : 1;
}
