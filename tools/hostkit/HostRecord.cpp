#include "tools/hostkit/HostRecord.h"

#include <algorithm>
#include <cstring>

void SetRecordImage(ExportRecord& record, const HostImage& image)
{
    record.imageMode = image.mode;
    record.depth = image.depth;
    record.planes = image.planes;
    record.imageSize32 = HostPoint32{image.height, image.width};
}

void SetRecordDocumentName(ExportRecord& record, const std::string& name)
{
    size_t length = std::min<size_t>(name.size(), 255);
    std::memset(record.filename, 0, sizeof(record.filename));
    record.filename[0] = static_cast<unsigned char>(length);
    std::memcpy(record.filename + 1, name.data(), length);
}
