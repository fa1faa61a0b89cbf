#include "handoff/ImportFolder.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "handoff/FileSystem.h"
#include "handoff/OutputName.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr char kImportFolderName[] = "LumivastImport";

} // namespace

bool PrepareImportFolder(PathString& folder, bool purge)
{
    folder.clear();
    if (!GetTempFolder(folder)) {
        return false;
    }
    folder = JoinPath(folder, kImportFolderName);
    if (PathExists(folder)) {
        if (purge) {
            DeleteFilesInFolder(folder);
        }
        return true;
    }
    return CreateFolder(folder);
}

int16_t BuildOutputPath(ExportContext* context)
{
    ThrowIfNoRecord(context);
    FillBytes(context->outputPath, sizeof(context->outputPath), 0);
    PathString folder;
    PathString name;
    if (!PrepareImportFolder(folder, true) || !MakeOutputFileName(context->exportRecord, name) ||
        !FitToPathLimit(folder, name)) {
        return kResultParam;
    }
    SafeCopy(context->outputPath, sizeof(context->outputPath), JoinPath(folder, name).c_str());
    return kResultOk;
}
