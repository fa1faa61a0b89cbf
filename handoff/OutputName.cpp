/*
 * Turns the document's name into the output file's name and fits it to the path limit. The folder
 * and last extension are dropped, the rest is filtered and kept clear of device names, and the
 * format's extension is added; an empty name means that none could be made. FitToPathLimit and
 * NumberedOutputPath share one shortening step, which takes characters from the stem and leaves
 * the tail whole.
 */
#include "handoff/OutputName.h"

#include "entry/Error.h"
#include "entry/ExportContext.h"

namespace {

// One less than the buffer, for the terminating null.
constexpr size_t kMaxPathLength = kPathBufferSize - 1;

// The first byte is the length of the text after it; the name also ends at a null within that
// length.
PathString DocumentName(const unsigned char* filename)
{
    PathString name(reinterpret_cast<const char*>(filename + 1), filename[0]);
    return name.substr(0, name.find('\0'));
}

PathString BaseName(const PathString& documentName, const CodePage& codePage)
{
    // Without a backslash npos + 1 wraps to 0 and the whole name is kept. Only the last extension
    // goes: C:\pics\a.b.tif gives a.b.
    PathString base = documentName.substr(FindLastChar(documentName, '\\', codePage) + 1);
    size_t dot = FindLastChar(base, '.', codePage);
    return dot == PathString::npos ? base : base.substr(0, dot);
}

// Bytes outside a to z stay as they are, whatever the locale. The result serves for comparison
// only and never becomes a file name.
PathString UpperAscii(const PathString& text)
{
    PathString upper = text;
    for (char& character : upper) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return upper;
}

// Windows opens a file of such a name, whatever its extension, as a device.
bool IsDeviceName(const PathString& base)
{
    PathString upper = UpperAscii(base);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") {
        return true;
    }
    // Exactly four characters: COM1 is a device, COM10 is not.
    bool numbered = upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0);
    return numbered && upper[3] >= '0' && upper[3] <= '9';
}

// The filtered name of a device becomes a file name by one underscore before it.
PathString FileBaseName(const PathString& documentName, const CodePage& codePage)
{
    // The device check follows the filter, since filtering can itself leave a device's name.
    PathString base = SanitizeName(BaseName(documentName, codePage), codePage);
    return IsDeviceName(base) ? "_" + base : base;
}

// A path that would not fit loses characters from the end of the base name, never what follows
// it (the extension, and a number before it). A stem cut down to a device's name loses one more.
bool FitKeepingTail(const PathString& folder, PathString& name, size_t tailLength, const CodePage& codePage)
{
    size_t length = JoinPath(folder, name, codePage).size();
    if (length <= kMaxPathLength) {
        return true;
    }
    size_t excess = length - kMaxPathLength;
    size_t baseLength = name.size() > tailLength ? name.size() - tailLength : 0;
    // At least one character of the stem must remain, so an excess equal to its length already
    // fails.
    if (excess >= baseLength) {
        return false;
    }
    size_t keep = baseLength - excess;
    // For the tail "-2.ppm" this is "-2", for a plain extension it is empty. The tail must be no
    // shorter than the extension, or the subtraction wraps.
    PathString number = name.substr(baseLength, tailLength - kExtensionLength);
    // CONTRAST.ppm that is 5 too long would be cut to CON.ppm, so it becomes CO.ppm.
    if (IsDeviceName(name.substr(0, keep) + number)) {
        --keep;
    }
    name.erase(keep, baseLength - keep);
    return true;
}

} // namespace

PathString OutputFileName(const unsigned char* filename, OutputFormat format, const CodePage& codePage)
{
    PathString name = FileBaseName(DocumentName(filename), codePage);
    // An empty stem stays empty and does not become a bare ".ppm", so that MakeOutputFileName can
    // report it.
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

bool MakeOutputFileName(const ExportRecord* record, PathString& name, const CodePage& codePage)
{
    ThrowIfNull(record);
    name = OutputFileName(record->filename, GetOutputFormat(record), codePage);
    return !name.empty();
}

bool FitToPathLimit(const PathString& folder, PathString& name, const CodePage& codePage)
{
    return FitKeepingTail(folder, name, kExtensionLength, codePage);
}

bool NumberedOutputPath(const PathString& path, unsigned number, PathString& numbered, const CodePage& codePage)
{
    size_t slash = FindLastChar(path, '\\', codePage);
    // The path needs a folder and at least one character before the extension; the substr calls
    // below count on both.
    ThrowIf(slash == PathString::npos || path.size() - slash - 1 <= kExtensionLength);
    PathString folder = path.substr(0, slash);
    PathString name = path.substr(slash + 1);
    // The number goes before the extension: a.ppm with 2 becomes a-2.ppm. At the path limit a
    // longer number costs the stem more characters.
    PathString tail = "-" + std::to_string(number) + name.substr(name.size() - kExtensionLength);
    name = name.substr(0, name.size() - kExtensionLength) + tail;
    if (!FitKeepingTail(folder, name, tail.size(), codePage)) {
        return false;
    }
    numbered = JoinPath(folder, name, codePage);
    return true;
}
