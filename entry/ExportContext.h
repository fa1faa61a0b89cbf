// The per-export record that lives in the host's memory block between calls.
#ifndef LUMIVAST_EXPORT_CONTEXT_H
#define LUMIVAST_EXPORT_CONTEXT_H

#include <cstddef>
#include <cstdint>

#include "entry/HostApi.h"
#include "handoff/FileId.h"

class IConvertBuffer;

constexpr size_t kPathBufferSize = 260;

struct ExportContext {
    int16_t* result;
    ExportRecord* exportRecord;
    int32_t fileDescriptor;
    IConvertBuffer* convertBuffer; // owned; null outside ExportImage
    char outputPath[kPathBufferSize];
    FileId outputFile; // the file that fileDescriptor writes, while it is open
};

using ContextInitializer = void (*)(ExportContext* context);

int16_t AcquireContext(ExportContext** place, ExportRecord* record, intptr_t* data, int16_t* result);
ExportContext* AcquireContextHandle(int16_t* result, ExportRecord* record, HandleProcs* suite, size_t size,
                                    intptr_t* data, ContextInitializer init);
void InitExportContext(ExportContext* context);
// Throws the guard error for a missing context or a context without the host's record.
void ThrowIfNoRecord(const ExportContext* context);

#endif
