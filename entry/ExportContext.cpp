/*
 * Keeps an export's state in a block of host memory, whose handle the caller stores in *data
 * between calls. The first call allocates, locks and initialises the block; later ones lock it
 * again and keep its contents. The result and record pointers belong to one call, so BindCall sets
 * them anew each time.
 */
#include "entry/ExportContext.h"

#include <cstring>

#include "entry/Error.h"
#include "entry/HandleSuite.h"

namespace {

ExportContext* BindCall(ExportContext* context, int16_t* result, ExportRecord* record)
{
    context->result = result;
    *result = kResultOk;
    context->exportRecord = record;
    return context;
}

} // namespace

int16_t AcquireContext(ExportContext** place, ExportRecord* record, intptr_t* data, int16_t* result)
{
    ThrowIfNull(place);
    ThrowIfNull(record);
    ThrowIfNull(data);
    ThrowIfNull(result);
    ExportContext* context = AcquireContextHandle(result, record, record->handleProcs, sizeof(ExportContext), data,
                                                  InitExportContext);
    if (context == nullptr) {
        return kResultMemory;
    }
    *place = context;
    return kResultOk;
}

ExportContext* AcquireContextHandle(int16_t* result, ExportRecord* record, HandleProcs* suite, size_t size,
                                    intptr_t* data, ContextInitializer init)
{
    // A handle from an earlier call: init is skipped, or the open descriptor and the path would be
    // lost.
    if (*data != 0) {
        void* block = HandleLock(suite, reinterpret_cast<HostHandle>(*data), true);
        return block == nullptr ? nullptr : BindCall(static_cast<ExportContext*>(block), result, record);
    }
    HostHandle handle = HandleNew(suite, size);
    if (handle == nullptr) {
        return nullptr;
    }
    void* block = HandleLock(suite, handle, true);
    if (block == nullptr) {
        // *data is still 0 here, so the next call starts afresh instead of locking a disposed
        // handle.
        HandleDispose(suite, handle);
        return nullptr;
    }
    ExportContext* context = BindCall(static_cast<ExportContext*>(block), result, record);
    // Must follow BindCall, because InitExportContext writes through context->result.
    init(context);
    *data = reinterpret_cast<intptr_t>(handle);
    return context;
}

// No constructor runs on the host's block, so the fields that outlive a call get their first
// values here.
void InitExportContext(ExportContext* context)
{
    *context->result = kResultOk;
    context->fileDescriptor = -1;
    context->convertBuffer = nullptr;
    context->outputFile = FileId();
    std::memset(context->outputPath, 0, sizeof(context->outputPath));
}

void ThrowIfNoRecord(const ExportContext* context)
{
    ThrowIfNull(context);
    ThrowIfNull(context->exportRecord);
}
