#include "handoff/ImportFolder.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "export/ImageKind.h"
#include "handoff/SafeBuffer.h"

namespace {

constexpr char kImportFolderName[] = "LumivastImport";
constexpr size_t kExtensionLength = 4; // ".ppm" or ".pfm"
constexpr size_t kMaxPathLength = kPathBufferSize - 1;

PathString DocumentName(const ExportRecord* record)
{
    const unsigned char* field = record->filename;
    PathString name(reinterpret_cast<const char*>(field + 1), field[0]);
    return name.substr(0, name.find('\0'));
}

PathString BaseName(const PathString& documentName)
{
    PathString base = documentName.substr(documentName.rfind('\\') + 1);
    size_t dot = base.rfind('.');
    return dot == PathString::npos ? base : base.substr(0, dot);
}

// A path that would not fit loses characters from the end of the base name, never its
// extension; false when not one character of the base name fits.
bool FitToPathLimit(const PathString& folder, PathString& name)
{
    size_t length = JoinPath(folder, name).size();
    if (length <= kMaxPathLength) {
        return true;
    }
    size_t excess = length - kMaxPathLength;
    size_t baseLength = name.size() - kExtensionLength;
    if (excess >= baseLength) {
        return false;
    }
    name.erase(baseLength - excess, excess);
    return true;
}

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

bool MakeOutputFileName(const ExportRecord* record, PathString& name)
{
    ThrowIfNull(record);
    name = SanitizeName(BaseName(DocumentName(record)));
    if (!name.empty()) {
        switch (GetOutputFormat(record)) {
        case kOutputPPM:
            name += ".ppm";
            break;
        case kOutputPFM:
            name += ".pfm";
            break;
        default:
            name.clear();
            break;
        }
    }
    return !name.empty();
}

int16_t BuildOutputPath(ExportContext* context)
{
    ThrowIfNull(context);
    ThrowIfNull(context->exportRecord);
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
