#include "export/NetpbmWriter.h"

#include <cstring>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "export/FileDescriptor.h"
#include "export/ImageKind.h"
#include "export/NetpbmHeader.h"
#include "export/OutputClaim.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr int32_t kPPMMaxValue = 65535;

int16_t WriteSizeLines(ExportContext* context)
{
    const HostPoint32& size = context->exportRecord->imageSize32;
    int16_t result = WriteHeaderNumber(context, "%i", size.h);
    if (result == kResultOk) {
        result = WriteHeaderNumber(context, "%i", size.v);
    }
    return result;
}

// The path field need not be terminated; it is read no further than its 260 characters.
PathString OutputPath(const ExportContext* context)
{
    return PathString(context->outputPath, strnlen(context->outputPath, sizeof(context->outputPath)));
}

} // namespace

int16_t OpenOutputFile(ExportContext* context)
{
    ThrowIfNull(context);
    context->fileDescriptor = -1;
    OutputClaim claim = ClaimOutputFile(context->fileDescriptor, OutputPath(context));
    if (!claim.taken) {
        ReportFailure(context, kResultOpen, ClaimFailureMessage(claim));
        return kResultOpen;
    }
    SafeCopy(context->outputPath, sizeof(context->outputPath), claim.path.c_str());
    return kResultOk;
}

int16_t CloseOutputFile(ExportContext* context)
{
    ThrowIfNull(context);
    return FileClose(context->fileDescriptor) ? kResultOk : kResultParam;
}

// A file that stays after all (the system refused its deletion) is old after the hand-off window,
// and the purge takes it then.
void DiscardOutputFile(ExportContext* context)
{
    ThrowIfNull(context);
    FileDiscard(context->fileDescriptor);
}

int16_t WriteOutputBytes(ExportContext* context, const void* data, uint32_t count)
{
    ThrowIfNull(context);
    ThrowIfNull(data);
    ClearSystemError();
    if (FileWrite(context->fileDescriptor, data, count)) {
        return kResultOk;
    }
    return ReportWriteFailure(context, LastSystemError());
}

int16_t ReportWriteFailure(ExportContext* context, uint32_t error)
{
    ThrowIfNull(context);
    ReportFailure(context, kResultWrite, WriteFailureMessage(OutputPath(context), error));
    return kResultWrite;
}

int16_t WriteText(ExportContext* context, const char* text)
{
    ThrowIfNull(context);
    ThrowIfNull(text);
    return WriteOutputBytes(context, text, SafeLength(text));
}

int16_t WriteHeaderText(ExportContext* context, const char* format, const char* text)
{
    ThrowIfNull(context);
    HeaderLine line;
    return FormatHeaderText(line, format, text) ? WriteText(context, line) : kResultParam;
}

int16_t WriteHeaderNumber(ExportContext* context, const char* format, int32_t number)
{
    ThrowIfNull(context);
    HeaderLine line;
    return FormatHeaderNumber(line, format, number) ? WriteText(context, line) : kResultParam;
}

int16_t WritePPMHeader(ExportContext* context)
{
    ThrowIfNoRecord(context);
    int16_t result = WriteHeaderText(context, "%s", "P6");
    if (result == kResultOk) {
        result = WriteSizeLines(context);
    }
    if (result == kResultOk) {
        result = WriteHeaderNumber(context, "%i", kPPMMaxValue);
    }
    return result;
}

int16_t WritePFMHeader(ExportContext* context)
{
    ThrowIfNoRecord(context);
    int16_t result = WriteHeaderText(context, "%s", "PF");
    if (result == kResultOk) {
        result = WriteSizeLines(context);
    }
    if (result == kResultOk) {
        result = WriteHeaderText(context, "%s", "-1.0000");
    }
    return result;
}

int16_t WriteHeader(ExportContext* context)
{
    ThrowIfNoRecord(context);
    switch (GetOutputFormat(context->exportRecord)) {
    case kOutputPPM:
        return WritePPMHeader(context);
    case kOutputPFM:
        return WritePFMHeader(context);
    default:
        return kResultParam;
    }
}
