/*
 * Puts the import folder in place and builds the image's path in it. PrepareImportFolder resolves
 * the temporary folder, then purges or creates the import folder below it, and describes a failed
 * step in the failure it is given. BuildOutputPath turns that into a message for the host; it
 * clears outputPath first and fills it last, so a failure leaves it zeroed.
 */
#include "handoff/ImportFolder.h"

#include <windows.h>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "handoff/FileSystem.h"
#include "handoff/OutputName.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr char kImportFolderName[] = "LumivastImport";

EImportFault TempFault(EFolderFault fault)
{
    switch (fault) {
    case FolderNoFault:
        return ImportNoFault;
    case FolderMissing:
        return ImportTempMissing;
    case FolderNoAnsiName:
        return ImportTempNoAnsiName;
    case FolderTooLong:
        return ImportTempTooLong;
    case FolderAnsiTooLong:
        return ImportTempAnsiTooLong;
    default:
        return ImportNoTemp;
    }
}

} // namespace

bool PrepareImportFolder(PathString& folder, bool purge, ImportFailure& failure)
{
    folder.clear();
    failure = {};
    PathString temp;
    failure.fault = TempFault(GetTempFolder(temp));
    failure.path = temp;
    if (failure.fault != ImportNoFault) {
        return false;
    }
    PathString import = JoinPath(temp, kImportFolderName);
    if (PathExists(import)) {
        if (purge) {
            DeleteFilesInFolder(import);
        }
    } else if (!PathExists(temp)) {
        // The temporary folder is tested only when the import folder is absent; without this test
        // its absence would be reported as a failed creation.
        failure.fault = ImportTempMissing;
        return false;
    } else if (!CreateFolder(import)) {
        failure = {ImportNotCreated, import, GetLastError()};
        return false;
    }
    folder = import;
    // The path was set early in case of a failure; success must not leave it.
    failure.path.clear();
    return true;
}

int16_t BuildOutputPath(ExportContext* context)
{
    ThrowIfNoRecord(context);
    FillBytes(context->outputPath, sizeof(context->outputPath), 0);
    PathString folder;
    PathString name;
    ImportFailure failure;
    if (!PrepareImportFolder(folder, true, failure)) {
        ReportFailure(context, kResultParam, ImportFailureMessage(failure));
        return kResultParam;
    }
    if (!MakeOutputFileName(context->exportRecord, name)) {
        return kResultParam;
    }
    // The name is fitted once the folder is known, since both share one path limit.
    if (!FitToPathLimit(folder, name)) {
        ReportFailure(context, kResultParam, ImportFailureMessage({ImportNoRoom, folder, 0}));
        return kResultParam;
    }
    SafeCopy(context->outputPath, sizeof(context->outputPath), JoinPath(folder, name).c_str());
    return kResultOk;
}
