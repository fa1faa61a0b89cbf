#include "entry/Handlers.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "entry/ResultLatch.h"
#include "export/ExportLoop.h"
#include "export/ImageKind.h"
#include "export/NetpbmWriter.h"
#include "handoff/ImportFolder.h"
#include "handoff/Launcher.h"

namespace {

// Writes the image into a file that is open on entry and closed on return; true when the
// whole image was written and the file closed. An image that was not written whole is deleted:
// a cancel, a full disk or a host error leaves nothing that fills the folder or holds the name.
bool WriteAndCloseImage(ExportContext* context)
{
    if (!ResultLatch(context, ExportImage(context))) {
        DiscardOutputFile(context);
        return false;
    }
    return ResultLatch(context, CloseOutputFile(context));
}

void LatchLaunch(ExportContext* context)
{
    PathString image(context->outputPath);
    LaunchFailure failure;
    int16_t result = LaunchApplication(image, failure);
    ReportFailure(context, result, LaunchFailureMessage(failure, image));
}

} // namespace

void HandlePrepare(ExportContext* context)
{
    ThrowIfNoRecord(context);
    ExportRecord* record = context->exportRecord;
    int16_t checked = CheckHostCoordinates(record);
    FailureMessage message = checked == kResultBadMode ? BadImageMessage(record) : FailureMessage{0, {}};
    if (!ReportFailure(context, checked, message)) {
        return;
    }
    // Lowered to the band budget, never raised: a host that offers less gets smaller bands.
    if (record->maxData > kBandInputBytes) {
        record->maxData = kBandInputBytes;
    }
    record->PluginUsing32BitCoordinates = 1;
}

void HandleStart(ExportContext* context)
{
    ThrowIfNoRecord(context);
    // Each step runs only if the one before succeeded, so the application is launched only on a
    // complete file that is already closed.
    if (ResultLatch(context, BuildOutputPath(context)) && ResultLatch(context, OpenOutputFile(context)) &&
        WriteAndCloseImage(context)) {
        LatchLaunch(context);
    }
    // Reached after success and failure alike, so the host is left with an empty rectangle in both
    // cases.
    ResultLatch(context, ClearHostRect(context));
}

void HandleContinue(ExportContext* context)
{
    ThrowIfNoRecord(context);
    ResultLatch(context, ClearHostRect(context));
    ResultLatch(context, kResultParam);
}

void HandleFinish(ExportContext* context)
{
    ThrowIfNoRecord(context);
}

int16_t CheckHostCoordinates(const ExportRecord* record)
{
    ThrowIfNull(record);
    // Tested before the image, since the export relies on the record's 32-bit members. A flag
    // other than exactly 1 is refused.
    if (record->HostSupports32BitCoordinates != 1) {
        return kResultParam;
    }
    return CheckImageSupported(record);
}

int16_t ClearHostRect(ExportContext* context)
{
    if (context == nullptr || context->exportRecord == nullptr) {
        return kResultParam;
    }
    context->exportRecord->theRect32 = HostRect32{0, 0, 0, 0};
    return kResultOk;
}
