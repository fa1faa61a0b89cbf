// The output file's name from the host document's name, and the path limit it must fit.
#ifndef LUMIVAST_OUTPUT_NAME_H
#define LUMIVAST_OUTPUT_NAME_H

#include <cstddef>

#include "entry/HostApi.h"
#include "export/ImageKind.h"
#include "handoff/PathString.h"

constexpr size_t kExtensionLength = 4; // ".ppm" or ".pfm", the end of every output name

// The name for the record's filename field (a length byte, then up to 255 characters) in the
// given output format; empty when they give no name. The name of a device gets an underscore
// before it.
PathString OutputFileName(const unsigned char* filename, OutputFormat format, const CodePage& codePage = AnsiCodePage());
bool MakeOutputFileName(const ExportRecord* record, PathString& name, const CodePage& codePage = AnsiCodePage());
// Shortens the name's base (all but its last four characters, the extension) so that the folder
// joined with it fits a path buffer, never to a device's name; false, with the name unchanged,
// when not one character of the base fits.
bool FitToPathLimit(const PathString& folder, PathString& name, const CodePage& codePage = AnsiCodePage());
// The output path with "-<number>" before its extension (Sunset.ppm, number 2: Sunset-2.ppm),
// fitted in the same way, the number kept; false when not one character of the base fits.
bool NumberedOutputPath(const PathString& path, unsigned number, PathString& numbered,
                        const CodePage& codePage = AnsiCodePage());

#endif
