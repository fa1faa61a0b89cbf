// PFM: 32-bit floating point samples, rows from the bottom of the image up; a negative
// scale declares least significant byte first.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tools/hostkit/NetpbmRead.h"
#include "tools/hostkit/PfmRead.h"

namespace {

// ReadPfm uses only the sign of the scale, to pick the byte order; the samples are not multiplied
// by its size.
bool TakeScale(HeaderCursor& cursor, double& scale, std::string& fault)
{
    std::string token;
    if (!TakeToken(cursor, token)) {
        fault = "the header ends before the scale";
        return false;
    }
    char* end = nullptr;
    scale = std::strtod(token.c_str(), &end);
    // The whole token must be used up, so "1.0x" is refused. For "-one" strtod converts nothing
    // and leaves end at the start, which fails the same test. isfinite turns away "inf", "nan" and
    // values too large for a double.
    if (*end != '\0' || !std::isfinite(scale) || scale == 0) {
        fault = "the scale \"" + token + "\" is not a number other than 0";
        return false;
    }
    return true;
}

// Copies the rows top first, each sample in the machine's order (least significant byte first).
void CopyRaster(const uint8_t* source, bool littleEndian, HostImage& image)
{
    size_t rowBytes = static_cast<size_t>(image.width) * image.planes * 4;
    image.samples.resize(rowBytes * image.height);
    for (int32_t y = 0; y < image.height; ++y) {
        // Counts rows from the end of the raster: with 2 rows of 8 bytes, y = 0 reads at byte 8
        // and y = 1 at byte 0.
        const uint8_t* row = source + rowBytes * (image.height - 1 - y);
        uint8_t* target = &image.samples[rowBytes * y];
        std::memcpy(target, row, rowBytes);
        // Swapping the outer and the inner pair reverses the four bytes of a sample. The loop does
        // not run when the file already has the machine's order.
        for (size_t i = 0; !littleEndian && i < rowBytes; i += 4) {
            std::swap(target[i], target[i + 3]);
            std::swap(target[i + 1], target[i + 2]);
        }
    }
}

} // namespace

ImageRead ReadPfm(HeaderCursor& cursor, int16_t planes)
{
    ImageRead read;
    read.image.planes = planes;
    read.image.depth = 32;
    double scale = 0;
    if (!TakeImageSize(cursor, read.image, read.fault) || !TakeScale(cursor, scale, read.fault)) {
        return read;
    }
    if (!TakeHeaderEnd(cursor)) {
        return RefuseImage("the header ends before the pixel data");
    }
    // CopyRaster reads without a length check of its own, so this must pass first.
    if (!CheckRasterLength(cursor, read.image, 4, read.fault)) {
        return read;
    }
    CopyRaster(reinterpret_cast<const uint8_t*>(cursor.bytes.data() + cursor.position), scale < 0, read.image);
    read.image.mode = HostModeFor(planes == 3, 32);
    read.ok = true;
    return read;
}
