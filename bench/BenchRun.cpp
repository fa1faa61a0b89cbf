#include "bench/BenchRun.h"

#include <chrono>
#include <cstdio>

#include "bench/ProcessMemory.h"
#include "bench/WriteLimit.h"
#include "tools/host/HostSession.h"
#include "tools/host/ModuleLoader.h"
#include "tools/host/OutputFile.h"

namespace {

// A Netpbm header of this module is one short line of each of its three tokens.
constexpr uint64_t kMostHeaderBytes = 64;

struct ExportTimed {
    int16_t result = kResultOk;
    double seconds = 0;
    OutputFile output;
};

// Prepare, Start and Finish as the host calls them, timed together. The session holds the
// image while it runs and hands it back, so that the host never holds two copies.
ExportTimed TimeExport(PluginMainProc pluginMain, HostImage& image)
{
    ExportTimed timed;
    HostSession session;
    StartSession(session, pluginMain, std::move(image), "bench");
    auto begin = std::chrono::steady_clock::now();
    for (int16_t selector : {kSelectorPrepare, kSelectorStart, kSelectorFinish}) {
        if (timed.result == kResultOk) {
            timed.result = CallSelector(session, selector);
        }
    }
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    timed.seconds = taken.count();
    EndSession(session);
    image = std::move(session.image);
    timed.output = FindOutputFile(HostImportFolder());
    return timed;
}

// The bench host names no application, so Start ends with the launch result once the file
// is closed; the file is what is measured.
bool ExportComplete(const ExportTimed& timed, const WriteShape& shape)
{
    uint64_t pixelBytes = uint64_t{shape.width} * shape.height * shape.outputPixelBytes;
    bool resultOk = timed.result == kResultOk || timed.result == kResultLaunch;
    return resultOk && !timed.output.path.empty() && timed.output.bytes > pixelBytes &&
           timed.output.bytes - pixelBytes <= kMostHeaderBytes;
}

int WriteRaw(const HostImage& image, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && std::fwrite(image.samples.data(), 1, image.samples.size(), file) == image.samples.size();
    ok = file != nullptr && std::fclose(file) == 0 && ok;
    std::printf("raw=%s\n", ok ? "ok" : "failed");
    return ok ? 0 : 1;
}

int ExportRuns(PluginMainProc pluginMain, HostImage& image, int runs)
{
    for (int run = 0; run < runs; ++run) {
        ExportTimed timed = TimeExport(pluginMain, image);
        WriteShape shape = ShapeOfExport(image, timed.output.bytes);
        if (!ExportComplete(timed, shape)) {
            std::printf("failed result=%d bytes=%llu\n", timed.result, static_cast<unsigned long long>(timed.output.bytes));
            return 1;
        }
        double limit = TimeWriteLimit(shape, HostImportFolder() + "\\write-limit.bin");
        if (limit < 0) {
            std::printf("failed write-limit\n");
            return 1;
        }
        std::printf("run=%d export_s=%.6f limit_s=%.6f bytes=%llu chunk_pixels=%u\n", run, timed.seconds, limit,
                    static_cast<unsigned long long>(timed.output.bytes), shape.chunkPixels);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int RunBench(const BenchOptions& options)
{
    if (!options.tempFolder.empty()) {
        UseTempFolder(options.tempFolder);
    }
    HostImage image = MakeBenchImage(*options.kind, options.width, options.height);
    if (!options.rawPath.empty()) {
        return WriteRaw(image, options.rawPath);
    }
    LoadedModule loaded;
    std::string fault;
    if (!LoadExportModule(options.modulePath, loaded, fault)) {
        std::printf("failed module: %s\n", fault.c_str());
        return 1;
    }
    PeakMemory before = ReadPeakMemory();
    int status = ExportRuns(loaded.pluginMain, image, options.runs);
    PeakMemory after = ReadPeakMemory();
    UnloadExportModule(loaded);
    std::printf("image_bytes=%llu peak_before=%llu peak_after=%llu committed_before=%llu committed_after=%llu\n",
                static_cast<unsigned long long>(image.samples.size()), static_cast<unsigned long long>(before.workingSet),
                static_cast<unsigned long long>(after.workingSet), static_cast<unsigned long long>(before.committed),
                static_cast<unsigned long long>(after.committed));
    return status;
}
