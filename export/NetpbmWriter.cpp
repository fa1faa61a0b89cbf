#include "export/NetpbmWriter.h"

#include <cstring>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "export/FileDescriptor.h"
#include "export/ImageKind.h"
#include "export/NetpbmHeader.h"
#include "export/OutputClaim.h"
#include "handoff/AnsiText.h"
#include "handoff/FileSystem.h"
#include "handoff/SafeBuffer.h"

namespace {

// The header of the form, as the import folder's rules recognise it.
int16_t WriteFormHeader(ExportContext* context, const HeaderForm& form)
{
    const HostPoint32& size = context->exportRecord->imageSize32;
    int16_t result = WriteHeaderText(context, "%s", form.magic);
    if (result == kResultOk) {
        result = WriteHeaderNumber(context, kHeaderNumberFormat, size.h);
    }
    if (result == kResultOk) {
        result = WriteHeaderNumber(context, kHeaderNumberFormat, size.v);
    }
    if (result == kResultOk) {
        result = WriteHeaderText(context, "%s", form.last);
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
    context->outputFile = claim.file;
    SafeCopy(context->outputPath, sizeof(context->outputPath), claim.path.c_str());
    return kResultOk;
}

// A close that fails (a share reports a failed write-behind here) leaves a file that may lack
// its end. Its handle is gone, so it is deleted by name, and only while it is still the file that
// was written.
int16_t CloseOutputFile(ExportContext* context)
{
    ThrowIfNull(context);
    ClearSystemError();
    if (FileClose(context->fileDescriptor)) {
        return kResultOk;
    }
    uint32_t error = LastSystemError();
    std::wstring path;
    bool deleted = FromAnsi(OutputPath(context), path) && DeleteIfSameFile(path, context->outputFile);
    ReportFailure(context, kResultWrite, CloseFailureMessage(OutputPath(context), error, deleted));
    return kResultWrite;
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
    // The text says whether the file is gone, so it goes first.
    bool deleted = FileDiscard(context->fileDescriptor);
    ReportFailure(context, kResultWrite, WriteFailureMessage(OutputPath(context), error, deleted));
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
    // A token over 30 characters yields kResultParam, and nothing of the line is written.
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
    return WriteFormHeader(context, kPPMForm);
}

int16_t WritePFMHeader(ExportContext* context)
{
    ThrowIfNoRecord(context);
    return WriteFormHeader(context, kPFMForm);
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
