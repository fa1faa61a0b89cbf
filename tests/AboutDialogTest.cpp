// The About box: the box the module shows over the host's window, its text, how it closes,
// and where CenterDialog puts a box.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SimHost.h"
#include "Variant.h"
#include "entry/Error.h"
#include "host/AboutDialog.h"
#include "tools/about/AboutBoxWindow.h"

namespace {

constexpr UINT kAboutText = 16000;

// A top-level window with caption and borders, standing in for the host's main window.
struct OwnerWindow {
    HWND window;
    // Created without WS_VISIBLE, so the owner starts hidden; its position and client area are
    // real all the same, which is all that centring needs.
    OwnerWindow(int x, int y, int width, int height)
        : window(CreateWindowExA(0, "Static", "Host", WS_OVERLAPPEDWINDOW, x, y, width, height, nullptr, nullptr,
                                 nullptr, nullptr))
    {
    }
    ~OwnerWindow() { DestroyWindow(window); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
};

RECT ClientOnScreen(HWND window)
{
    RECT area;
    GetClientRect(window, &area);
    // A RECT is laid out as two POINTs, so a count of 2 converts both corners in one call.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// What the caption buttons take from a box without a system menu.
int ReducedCaptionButton()
{
    // Integer division rounds the third down: a width of 36 gives 36 - 12 = 24, and 35 gives 35 -
    // 11 = 24.
    int width = GetSystemMetrics(SM_CXSIZE);
    return width - width / 3;
}

std::string ModuleText(HMODULE module)
{
    // The count of 500 includes the terminator, so at most 499 characters arrive; if the string is
    // missing, the zeroed array yields an empty text.
    char text[501] = {};
    LoadStringA(module, kAboutText, text, 500);
    return text;
}

// Holds copies, not handles: the assertions run after the box has closed, when its controls can no
// longer be asked.
struct ControlSeen {
    bool exists = false;
    std::string text;
    LONG style = 0;
    bool visible = false;
    bool enabled = false;
    RECT rect{};         // in the box's client coordinates
    RECT fromTemplate{}; // where the template's dialog units put it, in pixels
};

// What the test thread read from the box while it was open.
struct BoxSeen {
    // Kept after the window is gone, when it serves only to ask IsWindow whether the box still
    // exists.
    HWND box = nullptr;
    std::string caption;
    LONG style = 0;
    RECT window{};
    RECT client{};
    RECT templateClient{};
    HWND owner = nullptr;
    LOGFONTA font{};
    ControlSeen controls[4]; // by identifier; 0 unused
    bool openAfterOtherCommand = false;
};

// MapDialogRect scales by the dialog's own font, so the box must be a real, open dialog. With base
// units of 6 by 13 pixels, a width of 200 becomes 200 * 6 / 4 = 300 and a height of 16 becomes 16
// * 13 / 8 = 26.
RECT DialogUnits(HWND box, int x, int y, int width, int height)
{
    RECT rect = {x, y, x + width, y + height};
    MapDialogRect(box, &rect);
    return rect;
}

ControlSeen ReadControl(HWND box, int id, RECT templateRect)
{
    ControlSeen seen;
    HWND control = GetDlgItem(box, id);
    seen.exists = control != nullptr;
    char text[600] = {};
    GetWindowTextA(control, text, sizeof(text));
    seen.text = text;
    seen.style = GetWindowLongA(control, GWL_STYLE);
    seen.visible = IsWindowVisible(control) != FALSE;
    seen.enabled = IsWindowEnabled(control) != FALSE;
    GetWindowRect(control, &seen.rect);
    // GetWindowRect reports screen coordinates; mapping them into the box makes them comparable
    // with the template rectangle, wherever the box was placed.
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&seen.rect), 2);
    seen.fromTemplate = templateRect;
    return seen;
}

// Runs on the watcher's thread while the box's own thread sits in its modal loop. That loop
// answers the messages sent from here, so the box must still be open and responsive throughout.
BoxSeen ReadBox(HWND box)
{
    BoxSeen seen;
    seen.box = box;
    char caption[64] = {};
    GetWindowTextA(box, caption, sizeof(caption));
    seen.caption = caption;
    seen.style = GetWindowLongA(box, GWL_STYLE);
    GetWindowRect(box, &seen.window);
    GetClientRect(box, &seen.client);
    seen.templateClient = DialogUnits(box, 0, 0, 200, 100);
    seen.owner = GetWindow(box, GW_OWNER);
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)), sizeof(seen.font), &seen.font);
    // The numbers are the template's dialog units. Identifiers 1 and 2 are IDOK and IDCANCEL,
    // which lets the tests index the array with those constants; 3 is the text.
    seen.controls[1] = ReadControl(box, 1, DialogUnits(box, 50, 78, 100, 16));
    seen.controls[2] = ReadControl(box, 2, DialogUnits(box, 176, 78, 10, 16));
    seen.controls[3] = ReadControl(box, 3, DialogUnits(box, 16, 8, 168, 64));
    return seen;
}

// How the test thread closes the box once it has read it.
using CloseAction = std::function<void(HWND box)>;

void ClickOk(HWND box)
{
    SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

void SendCancelCommand(HWND box)
{
    // The Cancel button is hidden and disabled, so a click on it would have no effect; the command
    // goes directly to the box instead.
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// A thread that waits for the module's box, reads it, checks that a command other than OK
// and Cancel leaves it open, and closes it. Should it miss a box, it ends every dialog of
// the calling thread when time is up, so that the test fails instead of hanging.
class BoxWatcher {
public:
    // Must be constructed on the thread that will call the module, because the identifier taken
    // here decides whose dialogs are ended on a timeout.
    explicit BoxWatcher(CloseAction close)
        : hostThread(GetCurrentThreadId()), thread([this, close] { Watch(close); })
    {
    }
    ~BoxWatcher() { Finish(); }
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // Called once the module's call has returned: a box that was never seen is not awaited.
    const BoxSeen& Finish()
    {
        stop = true;
        // A second call, such as the destructor's after an explicit Finish, finds nothing to join.
        // The join also orders the watcher's writes to found and seen before the caller's reads,
        // so neither needs a lock.
        if (thread.joinable()) {
            thread.join();
        }
        return seen;
    }

    // Written by the watcher's thread; read it only after Finish.
    bool found = false;

private:
    DWORD hostThread;
    std::atomic<bool> stop{false};
    BoxSeen seen;
    // Declared last because members are initialised in declaration order: Watch starts running at
    // once and uses hostThread, stop, seen and found, which must all exist by then.
    std::thread thread;

    void Watch(const CloseAction& close)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // Read before the search, so that one complete search still follows a stop. Read after
            // it, a stop set during the search would end the loop on a stale answer.
            bool last = stop;
            HWND box = FindAboutBox();
            if (box != nullptr) {
                found = true;
                seen = ReadBox(box);
                // Command 1000 belongs to none of the three controls read above. SendMessageA
                // returns only when the box has handled it, so the visibility check that follows
                // needs no wait.
                SendMessageA(box, WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED), 0);
                seen.openAfterOtherCommand = IsWindowVisible(box) != FALSE;
                close(box);
                return;
            }
            if (last) {
                return;
            }
            Sleep(10);
        }
        EnumThreadWindows(hostThread, EndAnyDialog, 0);
    }

    static BOOL CALLBACK EndAnyDialog(HWND window, LPARAM)
    {
        EndDialog(window, 0);
        // TRUE continues the enumeration, so the calling thread is released even if several
        // dialogs are open.
        return TRUE;
    }
};

// The activation context active on this thread; null for the process default.
HANDLE ActiveContext()
{
    HANDLE context = nullptr;
    GetCurrentActCtx(&context);
    // GetCurrentActCtx adds a reference, which is given back at once. The returned handle is
    // therefore not owned: compare it, or query it only while the context is still active.
    if (context != nullptr) {
        ReleaseActCtx(context);
    }
    return context;
}

std::string Narrow(const wchar_t* text)
{
    char narrow[1024] = {};
    if (text != nullptr) {
        // The length -1 makes the call convert the terminator as well; null text skips the
        // conversion and gives an empty string.
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow), nullptr, nullptr);
    }
    return narrow;
}

struct AssemblySeen {
    std::string identity;
    std::string manifestPath;
};

std::vector<AssemblySeen> Assemblies(HANDLE context)
{
    std::vector<AssemblySeen> assemblies;
    alignas(8) char detail[4096] = {};
    // The structure is followed in the same buffer by the strings it points to, so its bare size
    // would not do. On failure the list stays empty, which the activation context test reports.
    if (!QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation, detail, sizeof(detail), nullptr)) {
        return assemblies;
    }
    DWORD count = reinterpret_cast<ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(detail)->ulAssemblyCount;
    // Assemblies are numbered from 1, so the last index equals the count. Number 1 lands in
    // element 0, where the test expects the manifest of the module itself.
    for (DWORD index = 1; index <= count; ++index) {
        alignas(8) char buffer[8192] = {};
        if (QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext, buffer, sizeof(buffer),
                         nullptr)) {
            auto* assembly = reinterpret_cast<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer);
            // The two pointers lead into buffer, which ends with this pass of the loop; Narrow
            // copies the strings out first.
            assemblies.push_back({Narrow(assembly->lpAssemblyEncodedAssemblyIdentity),
                                  Narrow(assembly->lpAssemblyManifestPath)});
        }
    }
    return assemblies;
}

// Notes the activation context that is active on this thread when the box's window is created.
class CreationContext {
public:
    // The hook covers this thread alone, so construct it on the thread that makes the call. It is
    // installed before the body clears the results, but no window is created on this thread in
    // between.
    CreationContext() : hook(SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId()))
    {
        seen = false;
        assemblies.clear();
    }
    ~CreationContext() { UnhookWindowsHookEx(hook); }
    CreationContext(const CreationContext&) = delete;
    CreationContext& operator=(const CreationContext&) = delete;

    // Static because a hook procedure gets no pointer to an object; two instances at once would
    // overwrite each other's results. The constructor leaves active as it was, so check seen
    // before reading it.
    static bool seen;
    static HANDLE active;
    static std::vector<AssemblySeen> assemblies;

private:
    HHOOK hook;

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND) {
            const char* name = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszName;
            // A window name may be null or an ordinal instead of a string; IS_INTRESOURCE filters
            // out both before strcmp would follow the pointer.
            if (!IS_INTRESOURCE(name) && std::strcmp(name, kAboutCaption) == 0) {
                seen = true;
                active = ActiveContext();
                // Queried inside the hook, while the context is still active; after the call
                // returns, the handle might no longer be valid.
                assemblies = Assemblies(active);
            }
        }
        // A nonzero answer to HCBT_CREATEWND would prevent the window from being created, so the
        // next hook's answer is passed on unchanged.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

bool CreationContext::seen = false;
HANDLE CreationContext::active = nullptr;
std::vector<AssemblySeen> CreationContext::assemblies;

class AboutBox : public testing::Test {
protected:
    SimHost host;

    int16_t CallAbout(AboutRecord* about)
    {
        // A start value that shows whether PluginMain wrote to the result cell: the null record
        // test expects to find it again.
        int16_t result = 12345;
        host.Raw(kSelectorAbout, about, &host.data, &result);
        return result;
    }

    // Shows the box over the owner through PluginMain; the watcher reads and closes it.
    BoxSeen ShowOver(HWND owner, const CloseAction& close, int16_t& result)
    {
        PlatformData platform{owner};
        AboutRecord about{};
        about.platformData = &platform;
        // Started before the call, because the modal box blocks this thread until the watcher
        // closes it.
        BoxWatcher watcher(close);
        result = CallAbout(&about);
        // Finish returns a reference into the watcher; the copy outlives it when this function
        // returns.
        BoxSeen seen = watcher.Finish();
        EXPECT_TRUE(watcher.found) << "no About box appeared";
        return seen;
    }
};

TEST_F(AboutBox, TextIsTheModulesLinesWithTheRegisteredSign)
{
    const std::string title = std::string("Lumivast ") + LUMIVAST_VERSION_TEXT + " Plugin (" + LUMIVAST_PLATFORM_TEXT + ") v1.61";
    std::string text = ModuleText(host.module);
    // The sign as the ANSI code page has it: itself in 1252, a stand-in in 932.
    std::string head = title + Narrow(L"\n\n\nAn Export plug-in module for Adobe Photoshop\u00AE.\n\n");
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    std::string notice = text.substr(head.size());
    // More than one character, so that a lone LF cannot pass for a notice.
    ASSERT_GT(notice.size(), 1u);
    EXPECT_EQ(notice.find('\n'), notice.size() - 1) << "the notice is one line ended by an LF: " << notice;
    EXPECT_EQ(text.find('\r'), std::string::npos);

    wchar_t wide[501] = {};
    LoadStringW(host.module, kAboutText, wide, 500);
    EXPECT_NE(std::wstring(wide).find(L'\u00AE'), std::wstring::npos) << "the resource holds U+00AE";

    char whole[2000] = {};
    LoadStringA(host.module, kAboutText, whole, sizeof(whole));
    // Loading with room for 2000 reveals a cut: a text of 600 characters would give 499 in the
    // first buffer and 600 here.
    EXPECT_EQ(whole, text) << "the text fits the 500-character buffer";
}

TEST_F(AboutBox, BoxShowsTheTemplateAndTheModulesText)
{
    OwnerWindow owner(100, 80, 700, 500);
    int16_t result = 1;
    BoxSeen seen = ShowOver(owner.window, ClickOk, result);
    EXPECT_EQ(result, 0);

    EXPECT_EQ(seen.caption, kAboutCaption);
    EXPECT_EQ(seen.owner, owner.window);
    // WS_CAPTION consists of two style bits, so the masked value is compared with the whole mask;
    // a test for nonzero would accept a mere border.
    EXPECT_EQ(seen.style & (WS_POPUP | WS_CAPTION | DS_MODALFRAME), WS_POPUP | WS_CAPTION | DS_MODALFRAME);
    EXPECT_EQ(seen.style & WS_SYSMENU, 0) << "no system menu, so no close button";
    EXPECT_EQ(Width(seen.client), Width(seen.templateClient));
    EXPECT_EQ(Height(seen.client), Height(seen.templateClient));
    EXPECT_STREQ(seen.font.lfFaceName, "MS Sans Serif");
    HDC screen = GetDC(nullptr);
    // A negative height means character height without internal leading. Eight points at 96 dots
    // per inch give 8 * 96 / 72 = 10.67, rounded by MulDiv to 11, hence -11.
    EXPECT_EQ(seen.font.lfHeight, -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);

    const ControlSeen& ok = seen.controls[IDOK];
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(ok.style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_NE(ok.style & WS_TABSTOP, 0);
    EXPECT_TRUE(ok.visible);
    EXPECT_TRUE(ok.enabled);

    const ControlSeen& cancel = seen.controls[IDCANCEL];
    EXPECT_TRUE(cancel.exists);
    EXPECT_FALSE(cancel.visible);
    EXPECT_FALSE(cancel.enabled);

    const ControlSeen& text = seen.controls[3];
    EXPECT_EQ(text.text, ModuleText(host.module));
    EXPECT_EQ(text.style & SS_TYPEMASK, SS_LEFT);
    EXPECT_NE(text.style & WS_GROUP, 0);
    EXPECT_TRUE(text.visible);

    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE("control " + std::to_string(id));
        const ControlSeen& control = seen.controls[id];
        EXPECT_EQ(control.rect.left, control.fromTemplate.left);
        EXPECT_EQ(control.rect.top, control.fromTemplate.top);
        EXPECT_EQ(control.rect.right, control.fromTemplate.right);
        EXPECT_EQ(control.rect.bottom, control.fromTemplate.bottom);
    }
}

TEST_F(AboutBox, BoxIsCentredOverTheHostWindowsClientArea)
{
    OwnerWindow owner(100, 80, 700, 500);
    RECT area = ClientOnScreen(owner.window);
    int16_t result = 1;
    BoxSeen seen = ShowOver(owner.window, ClickOk, result);
    int width = Width(seen.window);
    int height = Height(seen.window);
    // With a client area 684 wide, a box 300 wide and a caption button of 36, the box starts (684
    // - 300) / 2 - 24 = 168 pixels from the area's left edge. Vertically a third of the spare
    // height lies above it, so it sits higher than the middle.
    EXPECT_EQ(seen.window.left, area.left + (Width(area) - width) / 2 - ReducedCaptionButton());
    EXPECT_EQ(seen.window.top, area.top + (Height(area) - height) / 3);
}

TEST_F(AboutBox, OkAndTheCancelCommandCloseTheBoxOtherCommandsDoNot)
{
    struct Case {
        const char* name;
        CloseAction close;
    };
    for (const Case& c : {Case{"OK button", ClickOk}, Case{"Cancel command", SendCancelCommand}}) {
        SCOPED_TRACE(c.name);
        OwnerWindow owner(100, 80, 700, 500);
        int16_t result = 1;
        BoxSeen seen = ShowOver(owner.window, c.close, result);
        EXPECT_TRUE(seen.openAfterOtherCommand);
        EXPECT_EQ(result, 0);
        // IsWindow rather than visibility: the window must be destroyed, not merely hidden, by the
        // time PluginMain returns.
        EXPECT_FALSE(IsWindow(seen.box)) << "the box is gone once the call returns";
    }
}

TEST_F(AboutBox, BoxRunsInTheModulesActivationContext)
{
    OwnerWindow owner(100, 80, 700, 500);
    // Taken before the call, to prove both that the box was created in another context and that
    // this one is restored afterwards.
    HANDLE before = ActiveContext();
    CreationContext creation;
    int16_t result = 1;
    ShowOver(owner.window, ClickOk, result);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(CreationContext::seen);
    EXPECT_NE(CreationContext::active, before);

    char modulePath[MAX_PATH] = {};
    GetModuleFileNameA(host.module, modulePath, MAX_PATH);
    ASSERT_FALSE(CreationContext::assemblies.empty());
    // Paths are compared without regard to case, since Windows file names may be reported in
    // different casing.
    EXPECT_EQ(_stricmp(CreationContext::assemblies[0].manifestPath.c_str(), modulePath), 0)
        << CreationContext::assemblies[0].manifestPath << " is not " << modulePath;
    bool commonControls = false;
    for (const AssemblySeen& assembly : CreationContext::assemblies) {
        commonControls |= assembly.identity.find("Microsoft.Windows.Common-Controls") != std::string::npos;
    }
    EXPECT_TRUE(commonControls) << "the manifest's dependency is part of the active context";
    EXPECT_EQ(ActiveContext(), before) << "the context is deactivated again";
}

TEST_F(AboutBox, RecordWithoutPlatformDataGivesParamErrorAndNoBox)
{
    AboutRecord about{}; // no platform data
    BoxWatcher watcher(ClickOk);
    EXPECT_EQ(CallAbout(&about), kResultParam);
    watcher.Finish();
    // The absence of a box is meaningful because the watcher searches once more after Finish sets
    // stop.
    EXPECT_FALSE(watcher.found);
}

// PluginMain returns at once for a null record, before the About dispatch; the guard in
// ShowAbout is reached only by direct calls (below).
TEST_F(AboutBox, NullRecordLeavesTheResultCellAloneAndShowsNoBox)
{
    BoxWatcher watcher(ClickOk);
    EXPECT_EQ(CallAbout(nullptr), 12345);
    watcher.Finish();
    EXPECT_FALSE(watcher.found);
}

// Direct calls of the core library's functions, as linked into this test program.
TEST(AboutDialogGuards, NullArgumentsThrowTheGuardCode)
{
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    for (const Case& c : {Case{"ShowAbout", [] { ShowAbout(nullptr); }}, Case{"CenterDialog", [] { CenterDialog(nullptr); }}}) {
        SCOPED_TRACE(c.name);
        // Zero remains if the call returns normally. An exception of another type is not caught
        // here and fails the test by itself.
        int16_t thrown = 0;
        try {
            c.call();
        } catch (EError error) {
            thrown = error;
        }
        EXPECT_EQ(thrown, kResultGuard);
    }
    EXPECT_EQ(AboutDialogProc(nullptr, WM_INITDIALOG, 0, 0), FALSE) << "a null window is refused, not thrown at";
}

// In this program GetModuleInstance() is null (DllMain runs only in the module), and the
// program carries no dialog 16000: the box cannot be created.
TEST(AboutDialogGuards, BoxThatCannotBeCreatedStillGivesZero)
{
    OwnerWindow owner(100, 80, 700, 500);
    PlatformData platform{owner.window};
    AboutRecord about{};
    about.platformData = &platform;
    HANDLE before = ActiveContext();
    BoxWatcher watcher(ClickOk);
    EXPECT_EQ(ShowAbout(&about), kResultOk);
    watcher.Finish();
    EXPECT_FALSE(watcher.found);
    // The failure path, too, must leave the thread's activation context as it found it.
    EXPECT_EQ(ActiveContext(), before);
}

// CenterDialog on boxes of the test's own: the geometry the system reports, and where the
// box must end up.
struct Geometry {
    // Measured at run time, since borders, caption and screen size differ between systems and
    // fixed coordinates would not hold.
    RECT reference;    // the owner's client area (or the desktop's) on the screen
    int boxWidth;
    int boxHeight;
    int screenWidth;
    int screenHeight;
    int captionButton; // SM_CXSIZE
};

struct PlacementCase {
    const char* name;
    bool owned;
    RECT owner; // x, y, width, height of the owner window
    int boxWidth;
    int boxHeight;
    bool systemMenu;
    // A function instead of a fixed point, because the answer depends on the geometry measured
    // just before the box is moved.
    std::function<POINT(const Geometry&)> expected;
};

int Reduced(const Geometry& g)
{
    return g.captionButton - g.captionButton / 3;
}

// Spare space counts as zero when the box is larger than its reference, yet the caption button
// shift still applies. The left edge may stay off screen, but overlap on the right or bottom is
// moved back. Those two screen-edge cases presuppose a small screen: at 1024 by 768 a box of 1400
// by 1000 cannot fit, so the origin is expected instead of 1024 - 1400 = -376, while a screen 1920
// wide would hold it.
const PlacementCase kPlacementCases[] = {
    {"centred over a larger owner", true, {100, 80, 700, 500}, 300, 160, false,
     [](const Geometry& g) {
         return POINT{g.reference.left + (Width(g.reference) - g.boxWidth) / 2 - Reduced(g),
                      g.reference.top + (Height(g.reference) - g.boxHeight) / 3};
     }},
    {"a system menu shifts by the whole button width", true, {100, 80, 700, 500}, 300, 160, true,
     [](const Geometry& g) {
         // With a button of 36 the shift is the full 36, not the 24 used for a box without a
         // system menu.
         return POINT{g.reference.left + (Width(g.reference) - g.boxWidth) / 2 - g.captionButton,
                      g.reference.top + (Height(g.reference) - g.boxHeight) / 3};
     }},
    {"owner narrower and lower than the box", true, {300, 200, 150, 90}, 300, 160, false,
     [](const Geometry& g) { return POINT{g.reference.left - Reduced(g), g.reference.top}; }},
    {"left of the screen stays left of it", true, {-250, 100, 200, 400}, 300, 160, false,
     [](const Geometry& g) {
         return POINT{g.reference.left - Reduced(g), g.reference.top + (Height(g.reference) - g.boxHeight) / 3};
     }},
    {"past the right and bottom edges moves back", true, {800, 600, 400, 300}, 300, 160, false,
     [](const Geometry& g) { return POINT{g.screenWidth - g.boxWidth, g.screenHeight - g.boxHeight}; }},
    {"larger than the screen goes to the origin", true, {100, 80, 700, 500}, 1400, 1000, false,
     [](const Geometry& g) { return POINT{0, 0}; }},
    {"without an owner, over the desktop", false, {}, 300, 160, false,
     [](const Geometry& g) {
         // On a desktop 1024 wide whose left edge is 0, a button of 36 gives (1024 - 300) / 2 - 24
         // = 338.
         return POINT{g.reference.left + (Width(g.reference) - g.boxWidth) / 2 - Reduced(g),
                      g.reference.top + (Height(g.reference) - g.boxHeight) / 3};
     }},
};

TEST(CenterDialogPlacement, PlacesTheBoxOverItsReference)
{
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.name);
        OwnerWindow owner(c.owner.left, c.owner.top, c.owner.right, c.owner.bottom);
        // For a popup window the parent argument sets the owner, and null leaves the box without
        // one. The owner window is created in either case but then plays no part.
        HWND parent = c.owned ? owner.window : nullptr;
        DWORD style = WS_POPUP | WS_CAPTION | (c.systemMenu ? WS_SYSMENU : 0);
        HWND box = CreateWindowExA(0, "Static", "Box", style, 0, 0, c.boxWidth, c.boxHeight, parent, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(box, nullptr);
        RECT before;
        GetWindowRect(box, &before);
        // The sizes come from the window as created, not from the table, so the expectation
        // follows what the system really granted.
        Geometry g{ClientOnScreen(c.owned ? owner.window : GetDesktopWindow()), Width(before), Height(before),
                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CXSIZE)};

        CenterDialog(box);

        RECT after;
        GetWindowRect(box, &after);
        POINT expected = c.expected(g);
        EXPECT_EQ(after.left, expected.x);
        EXPECT_EQ(after.top, expected.y);
        // Centring may move the box but must not resize it.
        EXPECT_EQ(Width(after), g.boxWidth);
        EXPECT_EQ(Height(after), g.boxHeight);
        // Destroyed before the owner, whose destructor at the end of this pass would otherwise
        // take the owned box with it.
        DestroyWindow(box);
    }
}

} // namespace
