#include "bench/BenchRun.h"

#include <chrono>
#include <cstdio>

#include "bench/ProcessMemory.h"
#include "bench/WriteLimit.h"
#include "tools/lumivast-host/HostSession.h"
#include "tools/lumivast-host/ModuleLoader.h"
#include "tools/lumivast-host/OutputFile.h"
#include "tools/hostkit/ChunkServer.h"

namespace {

// A Netpbm header of this module is one short line of each of its three tokens.
constexpr uint64_t kMostHeaderBytes = 64;

// The costly host serves as a real one does: it finds, locks and assembles the tiles of each
// rectangle, about half a millisecond a call, and reads a big document's tiles back from its
// scratch disk, 1 ns a byte (1 GB/s, a fast SSD). The bench host alone costs a copy.
constexpr double kCostlyCallSeconds = 0.5e-3;
constexpr double kCostlyByteSeconds = 1e-9;

struct ExportTimed {
    int16_t result = kResultOk;
    double seconds = 0;
    double hostSeconds = 0; // spent in the host's advanceState, serving pixels
    int32_t progressCalls = 0;
    int32_t hostCalls = 0;
    HostRect32 firstRequest{};
    OutputFile output;
};

// The callbacks take no context, so the timed one reaches the running export here.
HostSession* servingSession = nullptr;
bool servingCostly = false;
ExportTimed* serving = nullptr;
int32_t progressCalls = 0;

// Spins rather than sleeps: a host assembling tiles keeps its thread busy, and a sleep is
// rounded to the system's tick.
void SpendSeconds(std::chrono::steady_clock::time_point begin, double seconds)
{
    auto until = begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < until) {
    }
}

int16_t TimedAdvanceState()
{
    auto begin = std::chrono::steady_clock::now();
    int16_t result = ServeChunk(servingSession->image, servingSession->record, servingSession->served);
    if (serving->hostCalls++ == 0) {
        serving->firstRequest = servingSession->record.theRect32;
    }
    if (servingCostly) {
        SpendSeconds(begin, kCostlyCallSeconds + kCostlyByteSeconds * static_cast<double>(servingSession->served.size()));
    }
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    serving->hostSeconds += taken.count();
    return result;
}

// The bench draws no progress bar: under Wine, console output can cost more than the export.
void CountProgress(int32_t done, int32_t total)
{
    ++progressCalls;
}

// Prepare, Start and Finish as the host calls them, timed together. The session holds the
// image while it runs and hands it back, so that the host never holds two copies.
ExportTimed TimeExport(PluginMainProc pluginMain, HostImage& image, bool costly = false)
{
    ExportTimed timed;
    HostSession session;
    StartSession(session, pluginMain, std::move(image), "bench");
    session.record.advanceState = TimedAdvanceState;
    session.record.progressProc = CountProgress;
    progressCalls = 0;
    servingSession = &session;
    servingCostly = costly;
    serving = &timed;
    auto begin = std::chrono::steady_clock::now();
    for (int16_t selector : {kSelectorPrepare, kSelectorStart, kSelectorFinish}) {
        if (timed.result == kResultOk) {
            timed.result = CallSelector(session, selector);
        }
    }
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    timed.seconds = taken.count();
    timed.progressCalls = progressCalls;
    servingSession = nullptr;
    serving = nullptr;
    EndSession(session);
    image = std::move(session.image);
    timed.output = FindOutputFile(HostImportFolder());
    return timed;
}

// The bench host names no application, so Start ends with the launch result once the file
// is closed (-30904 and the module's message, since the host gives a text buffer); the file
// is what is measured.
bool ExportComplete(const ExportTimed& timed, const WriteShape& shape)
{
    uint64_t pixelBytes = uint64_t{shape.width} * shape.height * shape.outputPixelBytes;
    bool resultOk = timed.result == kResultOk || timed.result == kResultReportString;
    if (resultOk && timed.progressCalls == static_cast<int32_t>(shape.height) && !timed.output.path.empty() && timed.output.bytes > pixelBytes &&
        timed.output.bytes - pixelBytes <= kMostHeaderBytes) {
        return true;
    }
    std::printf("failed result=%d bytes=%llu\n", timed.result, static_cast<unsigned long long>(timed.output.bytes));
    return false;
}

int WriteRaw(const HostImage& image, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file != nullptr && std::fwrite(image.samples.data(), 1, image.samples.size(), file) == image.samples.size();
    ok = file != nullptr && std::fclose(file) == 0 && ok;
    std::printf("raw=%s\n", ok ? "ok" : "failed");
    return ok ? 0 : 1;
}

std::string LimitPath()
{
    return HostImportFolder() + "\\write-limit.bin";
}

void PrintRun(int run, const ExportTimed& timed, const ExportTimed& costly, double limit, const WriteShape& shape)
{
    std::printf("run=%d export_s=%.6f host_s=%.6f limit_s=%.6f bytes=%llu calls=%d band_rows=%u band_pixels=%u "
                "costly_s=%.6f costly_host_s=%.6f\n",
                run, timed.seconds, timed.hostSeconds, limit, static_cast<unsigned long long>(timed.output.bytes),
                timed.hostCalls, shape.bandRows, shape.bandPixels, costly.seconds, costly.hostSeconds);
    std::fflush(stdout);
}

// One export and its file removed; false when it was not complete.
bool TimeOneExport(PluginMainProc pluginMain, HostImage& image, const WriteShape& shape, bool costly, ExportTimed& timed)
{
    timed = TimeExport(pluginMain, image, costly);
    if (!ExportComplete(timed, shape)) {
        return false;
    }
    std::remove(timed.output.path.c_str());
    return true;
}

// Limits and exports take turns, each one right after the other's file was removed, so that
// every write meets the same state and freeing a file is counted in neither. (With the
// export's file kept while a limit ran, limits measured after an export came out some 10%
// faster in memory than those before one, which split the runs into two groups.) Each export
// is set against the mean of the limits on either side of it; the export from the costly host
// follows it, against the same limits.
int TimedRuns(PluginMainProc pluginMain, HostImage& image, const WriteShape& shape, int runs)
{
    double before = TimeWriteLimit(shape, LimitPath());
    for (int run = 0; run < runs; ++run) {
        ExportTimed timed;
        ExportTimed costly;
        if (!TimeOneExport(pluginMain, image, shape, false, timed) ||
            !TimeOneExport(pluginMain, image, shape, true, costly)) {
            return 1;
        }
        double after = TimeWriteLimit(shape, LimitPath());
        if (before < 0 || after < 0) {
            std::printf("failed write-limit\n");
            return 1;
        }
        PrintRun(run, timed, costly, (before + after) / 2, shape);
        before = after;
    }
    return 0;
}

// A first export, not timed, gives the shape of the file and loads what the module's first
// export loads; every timed export must write the same file size. A last one, not timed
// either, leaves its file for comparing the modules' bytes.
int ExportRuns(PluginMainProc pluginMain, HostImage& image, int runs)
{
    ExportTimed first = TimeExport(pluginMain, image);
    WriteShape shape = ShapeOfExport(image, first.output.bytes, first.firstRequest);
    if (!ExportComplete(first, shape)) {
        return 1;
    }
    std::remove(first.output.path.c_str());
    if (TimedRuns(pluginMain, image, shape, runs) != 0) {
        return 1;
    }
    return ExportComplete(TimeExport(pluginMain, image), shape) ? 0 : 1;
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
    std::printf("costly_call_s=%g costly_byte_s=%g\n", kCostlyCallSeconds, kCostlyByteSeconds);
    std::printf("image_bytes=%llu peak_before=%llu peak_after=%llu committed_before=%llu committed_after=%llu\n",
                static_cast<unsigned long long>(image.samples.size()), static_cast<unsigned long long>(before.workingSet),
                static_cast<unsigned long long>(after.workingSet), static_cast<unsigned long long>(before.committed),
                static_cast<unsigned long long>(after.committed));
    return status;
}
