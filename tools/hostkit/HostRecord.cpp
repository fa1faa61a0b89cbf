/*
 * Fills an export record in three steps: host values, image values and document name.
 * SetRecordHost must come first, since it clears the whole record and would wipe what the other
 * two wrote.
 */
#include "tools/hostkit/HostRecord.h"

#include <algorithm>
#include <cstring>

namespace {

// Fixed point with 16 fraction bits: 72 << 16 is 72.0.
constexpr HostFixed k72Dpi = 72 << 16;
constexpr int32_t kMost16BitSize = 30000;

int16_t Size16(int32_t size)
{
    // A height of 40000 would not fit a signed 16-bit number, so it is stored as 30000;
    // imageSize32 keeps the true size.
    return static_cast<int16_t>(std::min(size, kMost16BitSize));
}

} // namespace

void SetRecordHost(ExportRecord& record, PlatformData* platform)
{
    // serialNumber, reserved and every member this host does not serve stay zero.
    std::memset(&record, 0, sizeof(record));
    record.hostSig = kHostSignature;
    record.imageHRes = k72Dpi;
    record.imageVRes = k72Dpi;
    record.dirty = 1;
    record.platformData = platform;
    record.HostSupports32BitCoordinates = 1;
}

void SetRecordImage(ExportRecord& record, const HostImage& image)
{
    record.imageMode = image.mode;
    record.depth = image.depth;
    record.planes = image.planes;
    record.imageSize = HostPoint16{Size16(image.height), Size16(image.width)};
    record.imageSize32 = HostPoint32{image.height, image.width};
}

void SetRecordDocumentName(ExportRecord& record, const std::string& name)
{
    size_t length = std::min<size_t>(name.size(), 255);
    // Clearing the field first leaves nothing of a longer earlier name behind the new one.
    std::memset(record.filename, 0, sizeof(record.filename));
    record.filename[0] = static_cast<unsigned char>(length);
    std::memcpy(record.filename + 1, name.data(), length);
}
