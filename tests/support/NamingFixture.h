// A context for the steps of Start on their own, without a host: its record names the document.
#ifndef LUMIVAST_TEST_NAMING_FIXTURE_H
#define LUMIVAST_TEST_NAMING_FIXTURE_H

#include <cstring>
#include <string>

#include "entry/ExportContext.h"
#include "entry/HostApi.h"

// An RGB image of the depth; the output path starts out as garbage.
struct NamingFixture {
    ExportRecord record{};
    ExportContext context{};
    int16_t result = 0;

    NamingFixture(const std::string& documentName, int16_t depth)
    {
        record.imageMode = depth == 32 ? kModeRGB96 : kModeRGB;
        record.depth = depth;
        record.planes = 3;
        record.filename[0] = static_cast<unsigned char>(documentName.size());
        std::memcpy(record.filename + 1, documentName.data(), documentName.size());
        context.exportRecord = &record;
        context.result = &result;
        context.fileDescriptor = -1;
        std::memset(context.outputPath, 0xAA, sizeof(context.outputPath));
    }

    std::string OutputPath() const { return std::string(context.outputPath); }
    bool OutputPathIsAllZeros() const
    {
        return std::string(context.outputPath, sizeof(context.outputPath)) == std::string(kPathBufferSize, '\0');
    }
};

#endif
