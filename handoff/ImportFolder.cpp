#include "handoff/ImportFolder.h"

#include <windows.h>

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "entry/FailureMessages.h"
#include "handoff/AnsiText.h"
#include "handoff/FileSystem.h"
#include "handoff/LinkTarget.h"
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

// Where a link leads, in the code page; empty when the system does not tell or the code page
// cannot write it.
PathString LinkTargetOf(const PathString& link)
{
    std::wstring wideLink;
    std::wstring target;
    PathString ansi;
    if (!FromAnsi(link, wideLink) || !ReadLinkTarget(wideLink, target) || !ToAnsi(target, ansi)) {
        return PathString();
    }
    return ansi;
}

// The folder could not be made; true when another export made it in between. Something at the
// name that no look finds is a link to a folder that is not there (a drive unplugged, a RAM
// disk that came back empty): nothing is made through it.
bool ThereAfterAll(const PathString& import, ImportFailure& failure)
{
    uint32_t error = GetLastError();
    if (!IsExistsError(error)) {
        failure = {ImportNotCreated, import, error, PathString()};
        return false;
    }
    if (PathExists(import)) {
        return true;
    }
    failure = {ImportLinkGone, import, error, LinkTargetOf(import)};
    return false;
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
        failure.fault = ImportTempMissing;
        return false;
    } else if (!CreateFolder(import) && !ThereAfterAll(import, failure)) {
        return false;
    }
    folder = import;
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
        ReportFailure(context, kResultParam, NoFileNameMessage(context->exportRecord));
        return kResultParam;
    }
    if (!FitToPathLimit(folder, name)) {
        ReportFailure(context, kResultParam, ImportFailureMessage({ImportNoRoom, folder, 0, {}}));
        return kResultParam;
    }
    SafeCopy(context->outputPath, sizeof(context->outputPath), JoinPath(folder, name).c_str());
    return kResultOk;
}
