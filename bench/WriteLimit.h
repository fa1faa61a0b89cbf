// The write limit: the bytes of an export written in the same pieces with the same calls,
// with nothing converted, so that an export can be set against it.
#ifndef LUMIVAST_BENCH_WRITE_LIMIT_H
#define LUMIVAST_BENCH_WRITE_LIMIT_H

#include <cstdint>
#include <string>

#include "entry/HostApi.h"
#include "tools/hostkit/HostImage.h"

struct WriteShape {
    uint64_t headerBytes = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bandRows = 0;        // rows of each request the module made, as the host saw them
    uint32_t bandPixels = 0;      // pixels of each of those rows
    uint32_t outputPixelBytes = 0; // 6 or 12
};

// The pieces the module writes for the image, given the size of the file it wrote and the size
// of its first request: one write for each request.
WriteShape ShapeOfExport(const HostImage& image, uint64_t fileBytes, const HostRect32& firstRequest);
// Writes the shape's bytes to the path and removes the file; the seconds taken, or a negative
// number when a write failed.
double TimeWriteLimit(const WriteShape& shape, const std::string& path);

#endif
