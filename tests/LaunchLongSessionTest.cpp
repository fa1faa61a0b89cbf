// A long session: the module stays loaded, as the host keeps it for hours, through 1000 exports
// of every kind and outcome and 100 About boxes; what the process holds stops growing once
// every case has run once, every finished file is right and every lock is undone.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BoxWatcher.h"
#include "ExpectedImage.h"
#include "HostState.h"
#include "SimHost.h"
#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"
#include "tools/about/AboutBoxWindow.h"
#include "tools/hostkit/OwnHandles.h"

namespace {

constexpr int kExports = 1000;
constexpr int kAboutEvery = 10;
constexpr int kSettled = 20; // every case has run once by then
constexpr int16_t kHostError = -4242;
constexpr int16_t kModeCMYK = 4;
constexpr int16_t kModeLab = 9;
constexpr int16_t kModeIndexed = 2;

// What the settings give the export: the stand-in started, a settings file that names a folder
// without the program, or no settings file at all.
enum class Settings { Launch, NoProgram, Missing };

struct SessionCase {
    const char* name;
    int16_t mode;
    int16_t depth;
    int16_t planes;
    int32_t width;
    int32_t height;
    int16_t result;
    Settings settings;
    int cancelAt;
    int failAt;
};

// One round of the session; every case and every size runs within the first kSettled exports.
const SessionCase kCases[kSettled] = {
    {"RGB 8", kModeRGB, 8, 3, 64, 48, kResultOk, Settings::Launch, -1, -1},
    {"gray 8", kModeGrayScale, 8, 1, 300, 7, kResultLaunch, Settings::Missing, -1, -1},
    {"RGB 16 with alpha, rows in pieces", kModeRGB48, 16, 4, 10001, 3, kResultLaunch, Settings::NoProgram, -1, -1},
    {"CMYK refused", kModeCMYK, 8, 4, 40, 40, kResultBadMode, Settings::Launch, -1, -1},
    {"RGB float", kModeRGB96, 32, 3, 257, 31, kResultLaunch, Settings::Missing, -1, -1},
    {"gray 16 cancelled", kModeGray16, 16, 1, 500, 20, kResultCancel, Settings::Launch, 6, -1},
    {"gray float with alpha", kModeGray32, 32, 2, 120, 90, kResultLaunch, Settings::NoProgram, -1, -1},
    {"RGB 8, 1 megapixel", kModeRGB, 8, 3, 1000, 1000, kResultLaunch, Settings::Missing, -1, -1},
    {"RGB 8 host error", kModeRGB, 8, 3, 10001, 4, kHostError, Settings::Launch, -1, 3},
    {"Lab refused", kModeLab, 8, 3, 10, 10, kResultBadMode, Settings::Missing, -1, -1},
    {"gray 8 with alpha", kModeGrayScale, 8, 2, 33, 65, kResultOk, Settings::Launch, -1, -1},
    {"RGB float cancelled", kModeRGB96, 32, 4, 700, 30, kResultCancel, Settings::NoProgram, 12, -1},
    {"RGB 16", kModeRGB48, 16, 3, 1, 1, kResultLaunch, Settings::Missing, -1, -1},
    {"indexed refused", kModeIndexed, 8, 1, 16, 16, kResultBadMode, Settings::NoProgram, -1, -1},
    {"gray 16 host error", kModeGray16, 16, 2, 900, 9, kHostError, Settings::Missing, -1, 0},
    {"RGB with two planes refused", kModeRGB, 8, 2, 5, 5, kResultBadMode, Settings::Launch, -1, -1},
    {"RGB float, 1 megapixel", kModeRGB96, 32, 3, 1000, 1000, kResultLaunch, Settings::NoProgram, -1, -1},
    {"gray 8 cancelled at once", kModeGrayScale, 8, 1, 64, 64, kResultCancel, Settings::Missing, 0, -1},
    {"RGB 16 with alpha", kModeRGB48, 16, 4, 480, 320, kResultLaunch, Settings::Missing, -1, -1},
    {"gray 16", kModeGray16, 16, 1, 200, 150, kResultLaunch, Settings::NoProgram, -1, -1},
};

// The failures that come with a message give the host's code for its text buffer.
int16_t WithTextBuffer(int16_t result)
{
    return result == kResultLaunch || result == kResultBadMode ? kResultReportString : result;
}

// Private memory: the committed private pages of the address space, which is what Windows
// counts as private bytes; Wine reports no PrivateUsage, so the test walks the space itself.
size_t PrivateBytes()
{
    size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof(region)) == sizeof(region);
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
    }
    return total;
}

// The bytes in use in every heap of the process, the run-time's too: a small leak hides in
// pages that are committed already, but not here.
size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    size_t total = 0;
    for (HANDLE heap : heaps) {
        HeapLock(heap);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            total += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
        }
        HeapUnlock(heap);
    }
    return total;
}

size_t OpenHandles()
{
    return OwnHandles().size();
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM counter)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<size_t*>(counter);
        EnumChildWindows(window, CountOwnWindow, counter);
    }
    return TRUE;
}

struct Holdings {
    size_t privateBytes;
    size_t heapBytes;
    size_t handles;
    DWORD gdiObjects; // 0 under Wine, which does not count them
    DWORD userObjects;
    size_t windows; // the USER objects that Wine lets a process count: its windows
};

Holdings Measure()
{
    size_t windows = 0;
    EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&windows));
    return {PrivateBytes(), HeapBytesInUse(), OpenHandles(), GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
            GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), windows};
}

void Print(const char* when, int exports, const Holdings& h)
{
    std::printf("%s %4d exports: private %zu bytes (%zu in heap blocks), %zu handles, %lu GDI and %lu USER objects, "
                "%zu windows\n",
                when, exports, h.privateBytes, h.heapBytes, h.handles, h.gdiObjects, h.userObjects, h.windows);
}

// Private bytes come in whole pages that the heap keeps committed, so a small leak hides in
// them for long; the bytes in heap blocks show it. Once every case has run, private bytes stay
// flat to the byte; heap blocks too, but for three pointers per About box (2.4 kB over the
// session in 64 bits) that Wine keeps for a dialog made while the module's activation context
// is active: the same calls made by another program grow the same, and the dialog
// without the context none. A leak of 9 bytes per export would pass the heap tolerance over the
// 980 exports after the first 20; a lost conversion buffer or pixel chunk would pass the
// private one many times over.
constexpr size_t kPrivateTolerance = 64 * 1024;
constexpr size_t kHeapTolerance = 8 * 1024;
// The handle table once held two more at the end of a run, with no leak found behind them; a
// handle lost per export, per About box or per case of the table passes this many times over.
constexpr size_t kHandleTolerance = 4;

class LongSession : public testing::Test {
protected:
    SimHost host;
    std::string temp;
    std::string install;
    std::vector<SimImage> images;
    std::vector<std::string> expected;
    HWND owner = nullptr;

    void SetUp() override
    {
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
        temp = UseTempFolder("temp");
        install = InstallStandIn("install");
        // Bands of a few rows and rows in pieces: many bands for the writer, and the cancels
        // and host errors of the table in a later band.
        host.record.maxData = 3000;
        for (const SessionCase& c : kCases) {
            images.push_back(PatternImage(c.mode, c.depth, c.planes, c.width, c.height));
            expected.push_back(c.result == kResultBadMode ? std::string() : ExpectedFile(images.back()));
        }
        owner = CreateWindowExA(0, "Static", "Host", WS_OVERLAPPEDWINDOW, 100, 80, 700, 500, nullptr, nullptr,
                                nullptr, nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(owner);
        RemoveTree(ProfileFolder() + "\\" LUMIVAST_PRODUCT);
    }

    void ArrangeSettings(Settings settings)
    {
        std::string file = ProfileFolder() + "\\" LUMIVAST_PRODUCT "\\Plugin.ini";
        if (settings == Settings::Missing) {
            DeleteFileA(file.c_str());
            return;
        }
        WriteSettings(LUMIVAST_PRODUCT, SettingsFor(settings == Settings::Launch ? install : install + "\\empty"));
    }

    std::string Output(const SessionCase& c) const
    {
        return ImportFolder(temp) + (c.depth == 32 ? "\\Session.pfm" : "\\Session.ppm");
    }

    // Wine's failed starts of the stand-in (WineFailedTheStart): each such export runs once more,
    // and must then pass. More than a few in one session are no longer Wine's rare fault: the
    // next one fails the test.
    int wineFailedStarts = 0;
    static constexpr int kMostWineFailedStarts = 3;

    void RunExport(int index)
    {
        const SessionCase& c = kCases[index % kSettled];
        SCOPED_TRACE("export " + std::to_string(index) + ": " + c.name);
        bool wineFailed = false;
        ExportOnce(c, index, wineFailedStarts < kMostWineFailedStarts, &wineFailed);
        if (wineFailed) {
            ++wineFailedStarts;
            std::printf("export %d: Wine's CreateProcess failed with ERROR_INTERNAL_ERROR (%d so far); once more\n",
                        index, wineFailedStarts);
            SCOPED_TRACE("once more after Wine's failed start");
            ExportOnce(c, index, false, &wineFailed);
        }
    }

    // With mayFail, a start that Wine failed is taken for what the module made of it: a complete
    // file that stays, and its text.
    void ExportOnce(const SessionCase& c, int index, bool mayFail, bool* wineFailed)
    {
        ArrangeSettings(c.settings);
        DeleteFileA(ReportPath(install).c_str());
        AgePastHandOffWindow(ImportFolder(temp)); // the file before was handed over: it goes
        host.requests.clear();
        host.progress.clear();
        host.cancelAtRequest = c.cancelAt;
        host.failAtRequest = c.failAt;
        host.failCode = kHostError;
        host.SetImage(images[index % kSettled]);
        host.SetDocumentName("Session.psd");
        host.GiveErrorBuffer(); // as the host gives it: a failure prints the module's text
        StartWatch watch;
        int16_t result = host.Export();
        *wineFailed = mayFail && c.result == kResultOk && result == kResultReportString &&
                      WineFailedTheStart(host.ErrorText(), install, watch);
        ASSERT_EQ(result, *wineFailed ? kResultReportString : WithTextBuffer(c.result));
        ExpectCleanState(host);
        const std::string& whole = expected[index % kSettled];
        if (c.result == kResultBadMode) {
            EXPECT_TRUE(host.requests.empty()); // refused at Prepare: no Start, no file
            return;
        }
        if (c.result == kResultOk && !*wineFailed) {
            Report report = WaitForReport(install); // the stand-in has read the file and closed it
            EXPECT_EQ(report["image-complete"], "yes");
            EXPECT_EQ(report["argument-1"], Output(c));
        }
        std::string file = ReadWholeFile(Output(c));
        if (c.result == kResultOk || c.result == kResultLaunch) {
            EXPECT_TRUE(file == whole) << file.size() << " bytes of " << whole.size();
        } else {
            EXPECT_TRUE(file.size() < whole.size() && whole.compare(0, file.size(), file) == 0)
                << "a stopped export leaves the first " << file.size() << " bytes";
        }
    }

    void ShowAbout()
    {
        PlatformData platform{owner};
        AboutRecord about{};
        about.platformData = &platform;
        BoxWatcher watcher;
        int16_t result = 1;
        host.Raw(kSelectorAbout, &about, &host.data, &result);
        watcher.Stop();
        EXPECT_EQ(result, kResultOk);
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].caption, kAboutCaption);
        EXPECT_EQ(FindAboutBox(), nullptr);
    }
};

TEST_F(LongSession, ThousandExportsAndHundredAboutBoxesHoldNoMoreThanTheFirstTwenty)
{
    Holdings settled{};
    int abouts = 0;
    for (int index = 0; index < kExports; ++index) {
        RunExport(index);
        if (HasFatalFailure()) {
            return;
        }
        if (index % kAboutEvery == kAboutEvery / 2) {
            ShowAbout();
            ++abouts;
        }
        if (index + 1 == kSettled) {
            settled = Measure();
            Print("after", kSettled, settled);
        }
    }
    Holdings last = Measure();
    Print("after", kExports, last);
    EXPECT_EQ(abouts, kExports / kAboutEvery);
    EXPECT_LE(last.privateBytes, settled.privateBytes + kPrivateTolerance);
    EXPECT_LE(last.heapBytes, settled.heapBytes + kHeapTolerance);
    EXPECT_LE(last.handles, settled.handles + kHandleTolerance);
    EXPECT_LE(last.gdiObjects, settled.gdiObjects);
    EXPECT_LE(last.userObjects, settled.userObjects);
    EXPECT_LE(last.windows, settled.windows);
    EXPECT_GT(settled.handles, 0u) << "the handle table gave nothing";
    EXPECT_EQ(host.counts.locked, 0);
    EXPECT_EQ(host.counts.lockCalls - host.counts.failedLocks, host.counts.unlockCalls);
    EXPECT_EQ(host.counts.newCalls, 1) << "one context block serves the whole session";
}

} // namespace
