/*
 * Takes the host's call, routes it by selector and turns whatever is thrown on the way into a
 * result code. The About selector needs no context and is answered at once; the others acquire a
 * context, run one handler and then unlock the handle kept in the host's data cell. Handlers
 * return nothing: their failures reach the result cell through the latch. A throw skips the normal
 * unlock, so the recovery path does it, after closing down what the export had open.
 */
#include <new>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/HandleSuite.h"
#include "entry/Handlers.h"
#include "export/ExportLoop.h"
#include "export/FileDescriptor.h"
#include "host/AboutDialog.h"

namespace {

void RunHandler(int16_t selector, ExportContext* context)
{
    switch (selector) {
    case kSelectorStart:
        HandleStart(context);
        break;
    case kSelectorContinue:
        HandleContinue(context);
        break;
    case kSelectorFinish:
        HandleFinish(context);
        break;
    case kSelectorPrepare:
        HandlePrepare(context);
        break;
    default:
        break;
    }
}

void UnlockContext(const ExportContext* context, const intptr_t* data)
{
    if (*data != 0) {
        HandleUnlock(context->exportRecord->handleProcs, reinterpret_cast<HostHandle>(*data));
    }
}

void RunSelector(int16_t selector, void* record, intptr_t* data, int16_t* result, ExportContext*& context)
{
    if (selector == kSelectorAbout) {
        *result = ShowAbout(static_cast<AboutRecord*>(record));
        return;
    }
    *result = AcquireContext(&context, static_cast<ExportRecord*>(record), data, result);
    if (*result != kResultOk) {
        return;
    }
    RunHandler(selector, context);
    UnlockContext(context, data);
}

// After a failure that was thrown, gives up what the call acquired and reports the code.
void Recover(ExportContext* context, const intptr_t* data, int16_t* result, int16_t code)
{
    if (context != nullptr) {
        FileDiscard(context->fileDescriptor); // still open: the image was not written whole
        ReleaseConvertBuffer(&context->convertBuffer);
        ClearHostRect(context);
        UnlockContext(context, data);
    }
    *result = code;
}

} // namespace

extern "C" __declspec(dllexport) void HOST_API PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result)
{
    // With a null here there may be no cell to report in, so the call ends without a result.
    if (record == nullptr || data == nullptr || result == nullptr) {
        return;
    }
    // Passed by reference, so that after a throw Recover sees what was acquired; still null, it
    // leaves only the code to report.
    ExportContext* context = nullptr;
    try {
        RunSelector(selector, record, data, result, context);
    } catch (EError error) {
        Recover(context, data, result, error);
    } catch (const std::bad_alloc&) {
        Recover(context, data, result, kResultMemory);
    } catch (...) {
        Recover(context, data, result, kResultGuard);
    }
}
