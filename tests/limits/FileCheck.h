// Every byte of an exported file against what the module must write for a position image,
// read block by block so that a file of any size fits.
#ifndef LUMIVAST_FILE_CHECK_H
#define LUMIVAST_FILE_CHECK_H

#include <cstdint>
#include <string>

#include "tools/hostkit/HostImage.h"

struct FileCheck {
    std::string fault; // empty when every byte is right and none is missing or extra
    uint64_t bytesRead = 0;
};

FileCheck CheckPositionFile(const std::string& path, const HostImage& image);

#endif
