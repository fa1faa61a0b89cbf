// Input images for the host: binary PGM, PPM and PAM of 8 and 16 bits, and PFM.
#ifndef LUMIVAST_HOSTKIT_IMAGE_FILE_H
#define LUMIVAST_HOSTKIT_IMAGE_FILE_H

#include <string>

#include "tools/hostkit/HostImage.h"

struct ImageRead {
    bool ok = false;
    HostImage image;
    std::string fault; // what is wrong with the file, when not ok
};

ImageRead ParseImage(const std::string& bytes);
// A failed read with its fault, for the readers of each format.
ImageRead RefuseImage(const std::string& fault);
ImageRead ReadImageFile(const std::string& path);

#endif
