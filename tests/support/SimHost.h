// A simulated host: loads the built module and drives it through PluginMain as the host
// would, with a handle suite, pixels served from memory, progress and cancel.
#ifndef LUMIVAST_SIM_HOST_H
#define LUMIVAST_SIM_HOST_H

#include <windows.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "entry/ExportContext.h"
#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

enum class SuiteVariant {
    Usable,
    Version2,
    SevenProcs,
    NullSetSize,
    NewFails,
    LockFails,
    None,
};

struct SuiteCounts {
    int newCalls = 0;
    int disposeCalls = 0;
    int lockCalls = 0;
    int unlockCalls = 0;
    int failedLocks = 0; // lock calls that gave no block, and so need no unlock
    int32_t lastNewSize = 0;
    bool lastMoveHigh = false;
    int locked = 0; // locks not yet undone
};

// An image in the host's memory, with ways for a test to make and fill one.
struct SimImage : HostImage {
    static SimImage Make(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height);
    template <typename T> void Set(int32_t x, int32_t y, int plane, T value);
};

struct ChunkSeen {
    HostRect32 rect;
    int16_t loPlane;
    int16_t hiPlane;
    int64_t bytes;   // what the request asks the host to hold: rows × pixels × planes × sample
    int32_t maxData; // the record's maxData when it was asked
};

class SimHost {
public:
    explicit SimHost(const std::string& modulePath = DefaultModulePath());
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    static std::string DefaultModulePath();

    void UseSuite(SuiteVariant variant);
    void SetImage(const SimImage& image);
    void SetDocumentName(const std::string& name);
    // Gives the record a text buffer for the module's message, every byte 0xFF first; the
    // buffer is followed by as many bytes again, so that a write past its 256 shows.
    void GiveErrorBuffer();
    // The message in the buffer: its length byte and that many characters.
    std::string ErrorText() const;
    // True when no byte from the first on has changed.
    bool ErrorBufferUntouchedFrom(size_t first) const;
    // The module's text in the buffer and the system error after its last call, of the host
    // that called it last; printed with every failed expectation.
    static std::string LastCallText();

    int16_t Call(int16_t selector);
    // Prepare, Start and Finish; the first non-zero result, or 0.
    int16_t Export();
    void Raw(int16_t selector, void* record, intptr_t* data, int16_t* result);

    // The context block behind the data cell, read without locking it.
    ExportContext* Context();

    HMODULE module = nullptr;
    PluginMainProc pluginMain = nullptr;
    PlatformData platform{}; // a host without a window of its own
    ExportRecord record{};
    HandleProcs suite{};
    intptr_t data = 0;
    SuiteCounts counts;
    SimImage image;
    std::array<unsigned char, 512> errorBuffer{};

    // What the module asked for and was told.
    std::vector<ChunkSeen> requests;
    std::vector<std::pair<int32_t, int32_t>> progress;
    int abortChecks = 0;
    DWORD systemError = 0; // the thread's last error when the module last returned
    // The process's threads before and after the last Start.
    size_t threadsBeforeStart = 0;
    size_t threadsAfterStart = 0;

    // Faults to serve: the request (0-based) at which advanceState fails or the user cancels.
    int failAtRequest = -1;
    int16_t failCode = 0;
    int cancelAtRequest = -1;
    bool badRequest = false;   // a request outside the image or its planes
    bool serveNullData = false; // advanceState succeeds but leaves data null
    bool overrideRowBytes = false; // advanceState reports forcedRowBytes as rowBytes, whatever it served
    int32_t forcedRowBytes = 0;
    int32_t padRowBytes = 0;  // rows served this many bytes apart beyond their samples, 0xEE between
    bool misalignData = false; // data served one byte past an aligned address
    bool shortRows = false;    // one row fewer served than asked, and theRect32 says so

private:
    static SimHost* current;
    std::vector<uint8_t> served;
    std::vector<uint8_t> laidOut; // served again with padding or misaligned
    std::set<intptr_t> liveBlocks; // handles this host handed out

    static HostHandle NewHandle(int32_t size);
    static void DisposeHandle(HostHandle handle);
    static int32_t GetSize(HostHandle handle);
    static int16_t SetSize(HostHandle handle, int32_t size);
    static void* LockHandle(HostHandle handle, HostBoolean moveHigh);
    static void UnlockHandle(HostHandle handle);
    static int16_t AdvanceState();
    void LayOutServed(); // padding and misalignment over what ServeChunk gave
    static HostBoolean Abort();
    static void Progress(int32_t done, int32_t total);
};

#endif
