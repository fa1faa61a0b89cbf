// The host's export interface as this plug-in uses it: records, callbacks, selectors and
// result codes. Declared here from what the plug-in needs; the layout is our own and is the
// one the test host and the tools host fill in.
#ifndef LUMIVAST_HOST_API_H
#define LUMIVAST_HOST_API_H

#include <cstdint>

using HostHandle = void*;
using HostBoolean = unsigned char;

using HandleNewProc = HostHandle (*)(int32_t size);
using HandleDisposeProc = void (*)(HostHandle handle);
using HandleGetSizeProc = int32_t (*)(HostHandle handle);
using HandleSetSizeProc = int16_t (*)(HostHandle handle, int32_t size);
using HandleLockProc = void* (*)(HostHandle handle, HostBoolean moveHigh);
using HandleUnlockProc = void (*)(HostHandle handle);
using HandleSpareProc = void (*)();

struct HandleProcs {
    int16_t version;
    int16_t numHandleProcs;
    HandleNewProc newProc;
    HandleDisposeProc disposeProc;
    HandleGetSizeProc getSizeProc;
    HandleSetSizeProc setSizeProc;
    HandleLockProc lockProc;
    HandleUnlockProc unlockProc;
    HandleSpareProc spareProcs[2];
};

using AdvanceStateProc = int16_t (*)();
using AbortProc = HostBoolean (*)();
using ProgressProc = void (*)(int32_t done, int32_t total);

struct HostPoint32 {
    int32_t v;
    int32_t h;
};

struct HostRect32 {
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};

struct ExportRecord {
    int32_t maxData;
    int16_t imageMode;
    int16_t depth;
    int16_t planes;
    int16_t loPlane;
    int16_t hiPlane;
    HostBoolean HostSupports32BitCoordinates;
    HostBoolean PluginUsing32BitCoordinates;
    HostPoint32 imageSize32;
    HostRect32 theRect32;
    void* data;
    int32_t rowBytes;
    unsigned char filename[256]; // a length byte, then the document name
    HandleProcs* handleProcs;
    AdvanceStateProc advanceState;
    AbortProc abortProc;
    ProgressProc progressProc;
};

struct PlatformData {
    void* hwnd; // the host window that owns the About box
};

struct AboutRecord {
    PlatformData* platformData;
};

enum HostSelector : int16_t {
    kSelectorAbout = 0,
    kSelectorStart = 1,
    kSelectorContinue = 2,
    kSelectorFinish = 3,
    kSelectorPrepare = 4,
};

// Result codes the host understands, as the plug-in reports them.
constexpr int16_t kResultOk = 0;
constexpr int16_t kResultGuard = -1715;
constexpr int16_t kResultParam = -50;
constexpr int16_t kResultMemory = -108;
constexpr int16_t kResultCancel = -128;
constexpr int16_t kResultWrite = -20;
constexpr int16_t kResultOpen = -23;
constexpr int16_t kResultBadMode = -30201;
constexpr int16_t kResultLaunch = -30901;

// Image modes the plug-in exports.
constexpr int16_t kModeGrayScale = 1;
constexpr int16_t kModeRGB = 3;
constexpr int16_t kModeGray16 = 10;
constexpr int16_t kModeRGB48 = 11;
constexpr int16_t kModeRGB96 = 16;
constexpr int16_t kModeGray32 = 17;

// The entry point the host calls.
using PluginMainProc = void (*)(int16_t selector, void* record, intptr_t* data, int16_t* result);

#endif
