/*
 * Loads the module and plays the host to it in one process: a selector goes through Raw to
 * PluginMain, and the module calls back into the static functions here for handles, pixels,
 * progress and cancel. Those callbacks carry no host argument, so they reach their object through
 * the static current, which the constructor and Raw set; one host at a time can be driven.
 * AdvanceState logs a request, then fails it or serves it from the image with the chosen faults
 * laid over the result. The counts and logs stay behind for the tests to check.
 */
#include "SimHost.h"

#include <tlhelp32.h>

#include <cstring>
#include <stdexcept>

#include "FailureTrace.h"
#include "TestEnv.h"
#include "Variant.h"
#include "tools/hostkit/ChunkServer.h"
#include "tools/hostkit/HostRecord.h"

SimHost* SimHost::current = nullptr;

namespace {

// A handle is the address of one of these. It stays the same when bytes is resized, so liveBlocks
// can know a block by it.
struct SimBlock {
    std::vector<uint8_t> bytes;
    int locks = 0;
};

size_t ProcessThreadCount()
{
    // The snapshot takes in the threads of the whole system, whatever process id is passed, so the
    // owner is compared below.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    size_t count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    CloseHandle(snapshot);
    return count;
}

// The 64-bit first factor widens the whole product, so an oversized request does not wrap. Two
// rows of 3 pixels in planes 0 to 2 at 8 bits make 2 * 3 * 3 * 1 = 18.
int64_t RequestBytes(const HostImage& image, const ExportRecord& record)
{
    const HostRect32& rect = record.theRect32;
    return int64_t{rect.bottom - rect.top} * (rect.right - rect.left) * (record.hiPlane - record.loPlane + 1) *
           (image.depth / 8);
}

} // namespace

SimImage SimImage::Make(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height)
{
    SimImage image;
    image.mode = mode;
    image.depth = depth;
    image.planes = planes;
    image.width = width;
    image.height = height;
    image.samples.assign(static_cast<size_t>(width) * height * planes * (depth / 8), 0);
    return image;
}

// Samples lie row by row with the planes of a pixel side by side: in an RGB image 3 pixels wide, x
// 1, y 1, plane 2 is sample (1 * 3 + 1) * 3 + 2 = 14. T has to be as wide as depth / 8, or the
// byte offset is wrong.
template <typename T> void SimImage::Set(int32_t x, int32_t y, int plane, T value)
{
    size_t index = (static_cast<size_t>(y) * width + x) * planes + plane;
    std::memcpy(&samples[index * sizeof(T)], &value, sizeof(T));
}

template void SimImage::Set<uint8_t>(int32_t, int32_t, int, uint8_t);
template void SimImage::Set<uint16_t>(int32_t, int32_t, int, uint16_t);
template void SimImage::Set<float>(int32_t, int32_t, int, float);

std::string SimHost::DefaultModulePath()
{
    return BinFolder() + "\\" + LUMIVAST_MODULE_FILE;
}

SimHost::SimHost(const std::string& modulePath)
{
    module = LoadLibraryA(modulePath.c_str());
    if (module == nullptr) {
        throw std::runtime_error("cannot load " + modulePath);
    }
    pluginMain = reinterpret_cast<PluginMainProc>(reinterpret_cast<void*>(GetProcAddress(module, "PluginMain")));
    if (pluginMain == nullptr) {
        throw std::runtime_error("no PluginMain in " + modulePath);
    }
    current = this;
    TraceFailures(LastCallText);
    SetRecordHost(record, &platform);
    UseSuite(SuiteVariant::Usable);
    record.maxData = 1000000;
    record.advanceState = AdvanceState;
    record.abortProc = Abort;
    record.progressProc = Progress;
    SetImage(SimImage::Make(kModeRGB, 8, 3, 3, 2));
    SetDocumentName("Sunset.psd");
}

SimHost::~SimHost()
{
    current = nullptr;
    FreeLibrary(module);
}

// Builds a full suite first and then departs from it as the variant asks. The record points at the
// member suite, so it has to live as long as the record is in use.
void SimHost::UseSuite(SuiteVariant variant)
{
    suite = HandleProcs{};
    suite.handleProcsVersion = variant == SuiteVariant::Version2 ? 2 : 1;
    suite.numHandleProcs = variant == SuiteVariant::SevenProcs ? 7 : 8;
    suite.newProc = NewHandle;
    suite.disposeProc = DisposeHandle;
    suite.getSizeProc = GetSize;
    suite.setSizeProc = variant == SuiteVariant::NullSetSize ? nullptr : SetSize;
    suite.lockProc = LockHandle;
    suite.unlockProc = UnlockHandle;
    record.handleProcs = variant == SuiteVariant::None ? nullptr : &suite;
    // A lambda without captures converts to a plain function pointer, so it can take a callback's
    // place. It still counts its calls; a failed lock raises lockCalls and failedLocks but not
    // locked.
    if (variant == SuiteVariant::NewFails) {
        suite.newProc = [](int32_t size) -> HostHandle {
            current->counts.newCalls++;
            return nullptr;
        };
    }
    if (variant == SuiteVariant::LockFails) {
        suite.lockProc = [](HostHandle, HostBoolean) -> void* {
            current->counts.lockCalls++;
            current->counts.failedLocks++;
            return nullptr;
        };
    }
}

void SimHost::SetImage(const SimImage& newImage)
{
    image = newImage;
    SetRecordImage(record, image);
}

void SimHost::SetDocumentName(const std::string& name)
{
    SetRecordDocumentName(record, name);
}

void SimHost::GiveErrorBuffer()
{
    errorBuffer.fill(0xFF);
    record.errorString = errorBuffer.data();
}

std::string SimHost::ErrorText() const
{
    return std::string(reinterpret_cast<const char*>(errorBuffer.data() + 1), errorBuffer[0]);
}

bool SimHost::ErrorBufferUntouchedFrom(size_t first) const
{
    for (size_t i = first; i < errorBuffer.size(); ++i) {
        if (errorBuffer[i] != 0xFF) {
            return false;
        }
    }
    return true;
}

std::string SimHost::LastCallText()
{
    if (current == nullptr) {
        return std::string();
    }
    const SimHost& host = *current;
    std::string text = host.record.errorString == nullptr ? "no text buffer given"
                       : host.errorBuffer[0] == 0xFF      ? "no text"
                                                          : "\"" + host.ErrorText() + "\"";
    return "The module's last call left: " + text + "; system error " + std::to_string(host.systemError);
}

void SimHost::Raw(int16_t selector, void* recordPointer, intptr_t* dataCell, int16_t* result)
{
    // Another host may have been made or called since, and the callbacks must find this one.
    current = this;
    size_t threads = ProcessThreadCount();
    pluginMain(selector, recordPointer, dataCell, result);
    // Read straight after the return, before the thread count below makes system calls that could
    // change it.
    systemError = GetLastError();
    if (selector == kSelectorStart) {
        threadsBeforeStart = threads;
        threadsAfterStart = ProcessThreadCount();
    }
}

int16_t SimHost::Call(int16_t selector)
{
    // Not 0, so a module that leaves its result unwritten is not taken for a success.
    int16_t result = 12345;
    Raw(selector, &record, &data, &result);
    return result;
}

int16_t SimHost::Export()
{
    for (int16_t selector : {kSelectorPrepare, kSelectorStart, kSelectorFinish}) {
        int16_t result = Call(selector);
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

// The cell holds either a handle from NewHandle, whose bytes are the context, or another address
// whose first pointer leads to it; liveBlocks tells the two apart.
ExportContext* SimHost::Context()
{
    if (data == 0) {
        return nullptr;
    }
    if (liveBlocks.count(data) == 0) {
        return *reinterpret_cast<ExportContext**>(data); // the module's own fallback header
    }
    return reinterpret_cast<ExportContext*>(reinterpret_cast<SimBlock*>(data)->bytes.data());
}

HostHandle SimHost::NewHandle(int32_t size)
{
    current->counts.newCalls++;
    current->counts.lastNewSize = size;
    auto* block = new SimBlock;
    block->bytes.assign(static_cast<size_t>(size), 0xCD); // not zeroed, as a host need not
    current->liveBlocks.insert(reinterpret_cast<intptr_t>(block));
    return block;
}

void SimHost::DisposeHandle(HostHandle handle)
{
    current->counts.disposeCalls++;
    current->liveBlocks.erase(reinterpret_cast<intptr_t>(handle));
    delete static_cast<SimBlock*>(handle);
}

int32_t SimHost::GetSize(HostHandle handle)
{
    return static_cast<int32_t>(static_cast<SimBlock*>(handle)->bytes.size());
}

int16_t SimHost::SetSize(HostHandle handle, int32_t size)
{
    static_cast<SimBlock*>(handle)->bytes.resize(static_cast<size_t>(size));
    return 0;
}

void* SimHost::LockHandle(HostHandle handle, HostBoolean moveHigh)
{
    current->counts.lockCalls++;
    current->counts.lastMoveHigh = moveHigh != 0;
    current->counts.locked++;
    auto* block = static_cast<SimBlock*>(handle);
    block->locks++;
    return block->bytes.data();
}

void SimHost::UnlockHandle(HostHandle handle)
{
    current->counts.unlockCalls++;
    current->counts.locked--;
    static_cast<SimBlock*>(handle)->locks--;
}

int16_t SimHost::AdvanceState()
{
    SimHost& host = *current;
    // Logged before anything can fail or alter the record, so requests shows what was asked;
    // shortRows, for one, changes theRect32 later.
    host.requests.push_back(ChunkSeen{host.record.theRect32, host.record.loPlane, host.record.hiPlane,
                                      RequestBytes(host.image, host.record), host.record.maxData});
    int index = static_cast<int>(host.requests.size()) - 1;
    if (index == host.failAtRequest) {
        return host.failCode;
    }
    if (ServeChunk(host.image, host.record, host.served) != kResultOk) {
        host.badRequest = true;
        return -1;
    }
    host.LayOutServed();
    if (host.shortRows) {
        host.record.theRect32.bottom -= 1;
    }
    if (host.serveNullData) {
        host.record.data = nullptr;
    }
    if (host.overrideRowBytes) {
        host.record.rowBytes = host.forcedRowBytes;
    }
    return 0;
}

// Copies the served rows into wider steps and points the record at the copy. With 2 rows of 9
// bytes, padRowBytes 3 and misalignData, stride is 12, laidOut has 1 + 24 = 25 bytes and the
// second row starts at byte 13.
void SimHost::LayOutServed()
{
    if (padRowBytes == 0 && !misalignData) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(record.rowBytes);
    const size_t rows = static_cast<size_t>(record.theRect32.bottom - record.theRect32.top);
    const size_t stride = rowBytes + static_cast<size_t>(padRowBytes);
    const size_t offset = misalignData ? 1 : 0;
    laidOut.assign(offset + stride * rows, 0xEE);
    for (size_t r = 0; r < rows; ++r) {
        std::memcpy(&laidOut[offset + r * stride], &served[r * rowBytes], rowBytes);
    }
    record.data = laidOut.data() + offset;
    record.rowBytes = static_cast<int32_t>(stride);
}

HostBoolean SimHost::Abort()
{
    current->abortChecks++;
    return static_cast<int>(current->requests.size()) - 1 == current->cancelAtRequest ? 1 : 0;
}

void SimHost::Progress(int32_t done, int32_t total)
{
    current->progress.emplace_back(done, total);
}
