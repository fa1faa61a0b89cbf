// LimitsHost --module M.8be --color rgb|gray --depth 8|16|32 --planes N --size WxH --temp DIR
// Exports an image whose pixels follow from their place through the module, as the host
// does, then reads the file back block by block and compares every byte. Prints key=value
// lines: selector results, time, requests and the first one's size, a request out of place or
// over maxData, progress, the process's peak memory after the export, and the check's verdict.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileCheck.h"
#include "PositionImage.h"
#include "TestEnv.h"
#include "bench/ProcessMemory.h"
#include "tools/lumivast-host/HostSession.h"
#include "tools/lumivast-host/ModuleLoader.h"

namespace {

struct Options {
    std::string modulePath;
    std::string tempFolder;
    HostImage image; // kind and size only
};

// What the host saw of one export.
struct Seen {
    int32_t requests = 0;
    HostRect32 first{};
    int32_t nextTop = 0; // where the next request must begin
    int32_t nextLeft = 0;
    std::string requestFault;
    int32_t progressCalls = 0;
    std::string progressFault;
};

// The callbacks take no context, so they reach the running export here.
HostSession* activeSession = nullptr;
Seen seen;

// Each request begins where the one before ended: whole rows, or a piece of one row, never
// more bytes than maxData.
std::string RequestFault(const ExportRecord& record, const HostImage& image)
{
    const HostRect32& rect = record.theRect32;
    int64_t bytes = int64_t{rect.bottom - rect.top} * (rect.right - rect.left) * (record.hiPlane - record.loPlane + 1) *
                    (image.depth / 8);
    bool wholeRows = rect.left == 0 && rect.right == image.width;
    if (rect.top != seen.nextTop || rect.left != seen.nextLeft || (!wholeRows && rect.bottom != rect.top + 1)) {
        return "request " + std::to_string(seen.requests) + " is not the next piece of the image";
    }
    if (bytes > record.maxData) {
        return "request " + std::to_string(seen.requests) + " asks for " + std::to_string(bytes) + " bytes";
    }
    bool rowDone = rect.right == image.width;
    seen.nextTop = rowDone ? rect.bottom : rect.top;
    seen.nextLeft = rowDone ? 0 : rect.right;
    return std::string();
}

int16_t ServeFromPlace()
{
    const ExportRecord& record = activeSession->record;
    if (seen.requests == 0) {
        seen.first = record.theRect32;
    }
    if (seen.requestFault.empty()) {
        seen.requestFault = RequestFault(record, activeSession->image);
    }
    ++seen.requests;
    return ServePositionChunk(activeSession->image, activeSession->record, activeSession->served);
}

// One call per row, (row, height), rows in order from 0.
void RecordProgress(int32_t done, int32_t total)
{
    if (seen.progressFault.empty() && (done != seen.progressCalls || total != activeSession->image.height)) {
        seen.progressFault = "call " + std::to_string(seen.progressCalls) + " was (" + std::to_string(done) + ", " +
                             std::to_string(total) + ")";
    }
    ++seen.progressCalls;
}

bool ParseArguments(int argc, char** argv, Options& options)
{
    bool color = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--module") {
            options.modulePath = value;
        } else if (name == "--temp") {
            options.tempFolder = value;
        } else if (name == "--color") {
            color = value == "rgb";
        } else if (name == "--depth") {
            options.image.depth = static_cast<int16_t>(std::atoi(value.c_str()));
        } else if (name == "--planes") {
            options.image.planes = static_cast<int16_t>(std::atoi(value.c_str()));
        } else if (name != "--size" ||
                   std::sscanf(value.c_str(), "%dx%d", &options.image.width, &options.image.height) != 2) {
            return false;
        }
    }
    options.image.mode = HostModeFor(color, options.image.depth);
    return argc % 2 == 1 && !options.modulePath.empty() && !options.tempFolder.empty() && options.image.mode != 0 &&
           options.image.planes > 0 && options.image.width > 0 && options.image.height > 0;
}

// Prepare, Start and Finish, each only after the one before gave 0; the first failure, or 0.
int16_t RunSelectors(HostSession& session)
{
    for (auto [name, selector] : {std::pair{"prepare", kSelectorPrepare}, std::pair{"start", kSelectorStart},
                                  std::pair{"finish", kSelectorFinish}}) {
        int16_t result = CallSelector(session, selector);
        std::printf("%s=%d\n%s_meaning=%s\n", name, result, name, ResultMeaning(session, result).c_str());
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

void Export(PluginMainProc pluginMain, const HostImage& image)
{
    HostSession session;
    StartSession(session, pluginMain, image, "Limits.psd");
    session.record.advanceState = ServeFromPlace;
    session.record.progressProc = RecordProgress;
    activeSession = &session;
    auto begin = std::chrono::steady_clock::now();
    RunSelectors(session);
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    activeSession = nullptr;
    EndSession(session);
    PeakMemory peak = ReadPeakMemory();
    std::printf("export_s=%.3f\nrequests=%d\nrequest_rows=%d\nrequest_pixels=%d\nrequest_fault=%s\n"
                "progress_calls=%d\nprogress_fault=%s\n",
                taken.count(), seen.requests, seen.first.bottom - seen.first.top, seen.first.right - seen.first.left,
                seen.requestFault.c_str(), seen.progressCalls, seen.progressFault.c_str());
    std::printf("peak_working_set=%llu\npeak_committed=%llu\n", static_cast<unsigned long long>(peak.workingSet),
                static_cast<unsigned long long>(peak.committed));
}

void Check(const std::string& tempFolder, const HostImage& image)
{
    std::string path = ImportFolder(tempFolder) + (image.depth == 32 ? "\\Limits.pfm" : "\\Limits.ppm");
    std::printf("output=%s\n", path.c_str());
    std::fflush(stdout);
    auto begin = std::chrono::steady_clock::now();
    FileCheck check = CheckPositionFile(path, image);
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    std::printf("check=%s\nbytes_read=%llu\ncheck_s=%.3f\n", check.fault.empty() ? "ok" : check.fault.c_str(),
                static_cast<unsigned long long>(check.bytesRead), taken.count());
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: LimitsHost --module M.8be --color rgb|gray --depth 8|16|32 --planes N "
                             "--size WxH --temp DIR\n");
        return 2;
    }
    PointTempAt(options.tempFolder);
    LoadedModule loaded;
    std::string fault;
    if (!LoadExportModule(options.modulePath, loaded, fault)) {
        std::printf("module=%s\n", fault.c_str());
        return 2;
    }
    Export(loaded.pluginMain, options.image);
    UnloadExportModule(loaded);
    Check(options.tempFolder, options.image);
    return 0;
}
