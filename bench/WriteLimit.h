// The write limit: the bytes of an export written in the same chunks with the same calls,
// with nothing converted, so that an export can be set against it.
#ifndef LUMIVAST_BENCH_WRITE_LIMIT_H
#define LUMIVAST_BENCH_WRITE_LIMIT_H

#include <cstdint>
#include <string>

#include "tools/hostkit/HostImage.h"

struct WriteShape {
    uint64_t headerBytes = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t chunkPixels = 0;     // the module's chunk capacity for the image
    uint32_t outputPixelBytes = 0; // 6 or 12
};

// The chunks the module writes for the image, given the size of the file it wrote.
WriteShape ShapeOfExport(const HostImage& image, uint64_t fileBytes);
// Writes the shape's bytes to the path and removes the file; the seconds taken, or a negative
// number when a write failed.
double TimeWriteLimit(const WriteShape& shape, const std::string& path);

#endif
