/*
 * Carries out a parsed command line: it reads the image, loads the module, makes the about call
 * when asked and then runs the export selectors. An unreadable image or module ends the run with
 * kExitRefused, and a selector result other than kResultOk with kExitModuleError. The image moves
 * from the reader into a session, which spans the selector calls and whose record of written files
 * leads to the output file that is reported. Results go to standard output, refusals and progress
 * to the error stream.
 */
#include "tools/lumivast-host/HostRun.h"

#include <chrono>
#include <cstdio>

#include "tools/lumivast-host/CancelKey.h"
#include "tools/lumivast-host/ConsoleProgress.h"
#include "tools/lumivast-host/HostSession.h"
#include "tools/lumivast-host/ModuleLoader.h"
#include "tools/lumivast-host/OutputFile.h"
#include "tools/hostkit/ImageFile.h"
#include "tools/hostkit/ImageModel.h"
#include "tools/hostkit/ResultText.h"

namespace {

int Refuse(const std::string& subject, const std::string& fault)
{
    std::fprintf(stderr, "lumivast-host: %s: %s\n", subject.c_str(), fault.c_str());
    return kExitRefused;
}

void PrintResult(const char* selector, int16_t result, const std::string& meaning)
{
    std::printf("%-9s %d (%s)\n", selector, result, meaning.c_str());
    // Flushed at once, so that the line keeps its place among the progress lines on the error
    // stream when both go to the same log.
    std::fflush(stdout);
}

// The file of this export, when the image reader takes it whole.
bool OutputComplete(const HostSession& session)
{
    OutputFile output = ImportedFile(session.written);
    // The file is read back through the same readers as an input image, so a truncated raster
    // counts as incomplete.
    return !output.path.empty() && ReadImageFile(output.path).ok;
}

std::string DescribeImage(const HostImage& image)
{
    const ImageModel* model = ModelOfMode(image.mode);
    // The model follows from the mode, which is the same with and without alpha, so an alpha plane
    // counts as an extra channel. An unknown mode has no plane count to compare with and reports
    // none.
    int extra = model == nullptr ? 0 : image.planes - model->planes;
    std::string text = std::to_string(image.width) + " x " + std::to_string(image.height) + ", ";
    text += model == nullptr ? "unknown" : model->name;
    text += image.depth == 32 ? " 32-bit float" : " " + std::to_string(image.depth) + "-bit";
    if (extra > 0) {
        text += " with " + std::to_string(extra) + (extra == 1 ? " extra channel" : " extra channels");
    }
    return text + " (mode " + std::to_string(image.mode) + ", " + std::to_string(image.planes) +
           (image.planes == 1 ? " plane)" : " planes)");
}

// Prepare, Start and Finish, each only after the one before gave 0; the first failure, or 0.
int16_t RunExportSelectors(HostSession& session)
{
    struct Step {
        const char* name;
        int16_t selector;
    };
    for (Step step : {Step{"Prepare:", kSelectorPrepare}, Step{"Start:", kSelectorStart},
                      Step{"Finish:", kSelectorFinish}}) {
        int16_t result = CallSelector(session, step.selector);
        // -30901 comes only once the file is complete; behind -30904 may be any failure.
        bool complete = result == kResultOk || result == kResultLaunch ||
                        (result == kResultReportString && OutputComplete(session));
        // The bar's line must end before the result is printed, or both would share one line on a
        // console.
        EndProgress(result, complete);
        PrintResult(step.name, result, ResultMeaning(session, result));
        // Any code but kResultOk ends the steps, kResultLaunch included, even though the bar is
        // drawn full for it.
        if (result != kResultOk) {
            return result;
        }
    }
    return kResultOk;
}

int16_t Export(PluginMainProc pluginMain, HostImage image, const HostOptions& options)
{
    if (!options.tempFolder.empty()) {
        UseTempFolder(options.tempFolder);
    }
    // Caught from here on only, so Ctrl+C while the image is read or the about call runs still
    // ends the program.
    CatchCancelKey();
    HostSession session;
    StartSession(session, pluginMain, std::move(image), DocumentNameOf(options));
    // The time covers the selectors, with any reading back by OutputComplete, but not the loading
    // of image and module.
    auto begin = std::chrono::steady_clock::now();
    int16_t result = RunExportSelectors(session);
    std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    EndSession(session);
    // The file this export wrote, which the module hands to the application, whatever other
    // exports write into the same folder.
    OutputFile output = ImportedFile(session.written);
    if (output.path.empty()) {
        std::printf("Output:   none written in %s\n", HostImportFolder().c_str());
    } else if (!output.exists) {
        std::printf("Output:   %s (deleted)\n", output.path.c_str());
    } else {
        std::printf("Output:   %s (%llu bytes)\n", output.path.c_str(), static_cast<unsigned long long>(output.bytes));
    }
    std::printf("Time:     %.3f s\n", taken.count());
    return result;
}

} // namespace

int RunHost(const HostOptions& options)
{
    ImageRead read;
    if (!options.imagePath.empty()) {
        // Read before the module is loaded, so a bad image is refused without running any of the
        // module's code.
        read = ReadImageFile(options.imagePath);
        if (!read.ok) {
            return Refuse(options.imagePath, read.fault);
        }
    }
    LoadedModule loaded;
    std::string fault;
    if (!LoadExportModule(options.modulePath, loaded, fault)) {
        return Refuse(options.modulePath, fault);
    }
    std::printf("Module:   %s (\"%s\", export module, entry point PluginMain)\n", options.modulePath.c_str(),
                loaded.displayName.c_str());
    int16_t result = kResultOk;
    if (options.about) {
        result = CallAbout(loaded.pluginMain);
        PrintResult("About:", result, DescribeResult(result));
    }
    // A failed about call skips the export, and its result decides the exit code.
    if (result == kResultOk && !options.imagePath.empty()) {
        std::printf("Image:    %s: %s\n", options.imagePath.c_str(), DescribeImage(read.image).c_str());
        std::printf("Document: %s\n", DocumentNameOf(options).c_str());
        std::fflush(stdout);
        // The image is given away here, so its description has to be printed before.
        result = Export(loaded.pluginMain, std::move(read.image), options);
    }
    // Export has ended its session by now, so nothing calls into the module after it is unloaded.
    UnloadExportModule(loaded);
    return result == kResultOk ? kExitOk : kExitModuleError;
}
