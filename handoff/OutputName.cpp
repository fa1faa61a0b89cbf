#include "handoff/OutputName.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"

namespace {

constexpr size_t kExtensionLength = 4; // ".ppm" or ".pfm"
constexpr size_t kMaxPathLength = kPathBufferSize - 1;

PathString DocumentName(const unsigned char* filename)
{
    PathString name(reinterpret_cast<const char*>(filename + 1), filename[0]);
    return name.substr(0, name.find('\0'));
}

PathString BaseName(const PathString& documentName)
{
    PathString base = documentName.substr(documentName.rfind('\\') + 1);
    size_t dot = base.rfind('.');
    return dot == PathString::npos ? base : base.substr(0, dot);
}

} // namespace

PathString OutputFileName(const unsigned char* filename, OutputFormat format)
{
    PathString name = SanitizeName(BaseName(DocumentName(filename)));
    if (!name.empty()) {
        switch (format) {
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
    return name;
}

bool MakeOutputFileName(const ExportRecord* record, PathString& name)
{
    ThrowIfNull(record);
    name = OutputFileName(record->filename, GetOutputFormat(record));
    return !name.empty();
}

// A path that would not fit loses characters from the end of the base name, never its extension.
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
