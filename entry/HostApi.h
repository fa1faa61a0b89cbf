// The host's export interface as this plug-in uses it: records, callbacks, selectors and
// result codes. The records follow the host's published layout member for member, with
// natural alignment, so that the module reads and writes the bytes where the real host
// keeps them in either bitness; entry/HostLayout.cpp pins every size and used offset.
// Members the plug-in never touches are declared too, only to keep the others in place.
#ifndef LUMIVAST_HOST_API_H
#define LUMIVAST_HOST_API_H

#include <cstdint>

// The host calls and is called with the C calling convention in both bitnesses. The
// platform-free pieces are also built for this machine's tests, where it is the only one.
#ifdef _WIN32
#define HOST_API __cdecl
#else
#define HOST_API
#endif

using HostHandle = void*;
using HostBoolean = unsigned char;
using HostFixed = int32_t; // 16.16 fixed point
using HostOpaqueProc = void(HOST_API*)();

using HandleNewProc = HostHandle(HOST_API*)(int32_t size);
using HandleDisposeProc = void(HOST_API*)(HostHandle handle);
using HandleGetSizeProc = int32_t(HOST_API*)(HostHandle handle);
using HandleSetSizeProc = int16_t(HOST_API*)(HostHandle handle, int32_t size);
using HandleLockProc = void*(HOST_API*)(HostHandle handle, HostBoolean moveHigh);
using HandleUnlockProc = void(HOST_API*)(HostHandle handle);

struct HandleProcs {
    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    HandleNewProc newProc;
    HandleDisposeProc disposeProc;
    HandleGetSizeProc getSizeProc;
    HandleSetSizeProc setSizeProc;
    HandleLockProc lockProc;
    HandleUnlockProc unlockProc;
    HostOpaqueProc recoverSpaceProc;
    HostOpaqueProc disposeRegularHandleProc;
};

using AdvanceStateProc = int16_t(HOST_API*)();
using AbortProc = HostBoolean(HOST_API*)();
using ProgressProc = void(HOST_API*)(int32_t done, int32_t total);

struct HostPoint16 {
    int16_t v;
    int16_t h;
};

struct HostRect16 {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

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

struct PlatformData {
    void* hwnd; // the host window that owns the About box
};

struct ExportRecord {
    int32_t serialNumber;
    AbortProc abortProc;
    ProgressProc progressProc;
    int32_t maxData;
    int16_t imageMode;
    HostPoint16 imageSize;
    int16_t depth;
    int16_t planes;
    HostFixed imageHRes;
    HostFixed imageVRes;
    unsigned char redLUT[256];
    unsigned char greenLUT[256];
    unsigned char blueLUT[256];
    HostRect16 theRect;
    int16_t loPlane;
    int16_t hiPlane;
    void* data;
    int32_t rowBytes;
    unsigned char filename[256]; // a length byte, then the document name
    int16_t vRefNum;
    HostBoolean dirty;
    HostRect16 selectBBox;
    uint32_t hostSig;
    HostOpaqueProc hostProc;
    HostHandle duotoneInfo;
    int16_t thePlane;
    HostFixed monitor[10];
    PlatformData* platformData;
    void* bufferProcs;
    void* resourceProcs;
    HostOpaqueProc processEvent;
    HostOpaqueProc displayPixels;
    HandleProcs* handleProcs;
    HostOpaqueProc colorServices;
    HostOpaqueProc getPropertyObsolete;
    AdvanceStateProc advanceState;
    int16_t layerPlanes;
    int16_t transparencyMask;
    int16_t layerMasks;
    int16_t invertedLayerMasks;
    int16_t nonLayerPlanes;
    void* imageServicesProcs;
    int16_t tileWidth;
    int16_t tileHeight;
    HostPoint16 tileOrigin;
    void* propertyProcs;
    void* descriptorParameters;
    void* errorString; // the host's text buffer for a message of the module's, or null
    void* channelPortProcs;
    void* documentInfo;
    void* sSPBasic;
    void* plugInRef;
    int32_t transparentIndex;
    HostHandle iCCprofileData;
    int32_t iCCprofileSize;
    int32_t canUseICCProfiles;
    int32_t lutCount;
    int32_t HostSupports32BitCoordinates;
    int32_t PluginUsing32BitCoordinates;
    HostPoint32 imageSize32;
    HostRect32 theRect32;
    HostRect32 selectBBox32;
    char reserved[106];
};

struct AboutRecord {
    PlatformData* platformData;
    void* sSPBasic;
    void* plugInRef;
    char reserved[244];
};

// The selectors, with the host's published names.
enum HostSelector : int16_t {
    kSelectorAbout = 0,    // exportSelectorAbout
    kSelectorStart = 1,    // exportSelectorStart
    kSelectorContinue = 2, // exportSelectorContinue
    kSelectorFinish = 3,   // exportSelectorFinish
    kSelectorPrepare = 4,  // exportSelectorPrepare
};

// Result codes the host understands, as the plug-in reports them, with the names the host's
// published interface gives them.
constexpr int16_t kResultOk = 0;            // noErr
constexpr int16_t kResultGuard = -1715;     // not a name of the host's: a check of the plug-in failed
constexpr int16_t kResultParam = -50;       // paramErr
constexpr int16_t kResultMemory = -108;     // memFullErr
constexpr int16_t kResultCancel = -128;     // userCanceledErr
constexpr int16_t kResultWrite = -20;       // writErr
constexpr int16_t kResultOpen = -23;        // openErr
constexpr int16_t kResultBadMode = -30201;  // exportBadMode
constexpr int16_t kResultLaunch = -30901;   // errPlugInPropertyUndefined
constexpr int16_t kResultReportString = -30904; // errReportString: the host shows errorString's text

// Image modes the plug-in exports.
constexpr int16_t kModeGrayScale = 1;
constexpr int16_t kModeRGB = 3;
constexpr int16_t kModeGray16 = 10;
constexpr int16_t kModeRGB48 = 11;
constexpr int16_t kModeRGB96 = 16;
constexpr int16_t kModeGray32 = 17;

// The entry point the host calls.
using PluginMainProc = void(HOST_API*)(int16_t selector, void* record, intptr_t* data, int16_t* result);

#endif
