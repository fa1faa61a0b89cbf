// Binary PGM, PPM and PAM: samples of one byte up to a maximum of 255, of two bytes (most
// significant first) above it. A PAM may also hold 32-bit floats (SAMPLEFORMAT FLOAT: least
// significant byte first, top row first, no MAXVAL), the host's other colour models, and extra
// channels beyond its tuple type's planes (DEPTH above them), as the host hands such images over.
#include <cstdio>
#include <cstring>

#include "tools/hostkit/ImageModel.h"
#include "tools/hostkit/NetpbmRead.h"

namespace {

// A side is parsed as an unsigned number and then cast to the int32_t of HostImage; this bound is
// the largest int32_t, so the cast cannot turn negative.
constexpr uint32_t kLargestSide = 2147483647;
// The host's own limit of channels in a document.
constexpr uint32_t kMostPlanes = 56;

// Samples up to maxval go to the host's range: 0 to 255 for 8 bits, 0 to 32768 for 16 bits,
// rounded to the nearest value.
uint32_t ScaleSample(uint32_t value, uint32_t maxval)
{
    uint64_t top = maxval <= 255 ? 255 : kHostSample16Max;
    // Adding maxval to the doubled product before dividing by twice maxval rounds to nearest,
    // halves up: 50 of 100 gives (50 * 255 * 2 + 100) / 200 = 128. The product is formed in 64
    // bits because top is. A maxval of 0 would divide by zero, so callers must have refused it.
    return static_cast<uint32_t>((value * top * 2 + maxval) / (2 * uint64_t{maxval}));
}

bool ReadIntegerRaster(const HeaderCursor& cursor, uint32_t maxval, HostImage& image, std::string& fault)
{
    // The depth has to be set before SampleBytes is asked about the image. Any maximum up to 255,
    // even 1, starts out as 8 bits.
    image.depth = maxval <= 255 ? 8 : 16;
    size_t sampleBytes = SampleBytes(image);
    // Checked before the resize, so a header that claims a huge image is refused without
    // allocating memory for it.
    if (!CheckRasterLength(cursor, image, sampleBytes, fault)) {
        return false;
    }
    size_t count = PixelCount(image) * image.planes;
    image.samples.resize(count * sampleBytes);
    const auto* source = reinterpret_cast<const uint8_t*>(cursor.bytes.data() + cursor.position);
    for (size_t i = 0; i < count; ++i) {
        uint32_t value = sampleBytes == 1 ? source[i] : (uint32_t{source[2 * i]} << 8) | source[2 * i + 1];
        // Without this check a scaled sample could leave the host's range: 101 of 100 scales to
        // 258, which the cast to one byte would turn into 2. The index in the fault counts samples
        // from 0, across all planes.
        if (value > maxval) {
            fault = "sample " + std::to_string(i) + " is " + std::to_string(value) + ", above the maximum " +
                    std::to_string(maxval);
            return false;
        }
        uint32_t scaled = ScaleSample(value, maxval);
        if (sampleBytes == 1) {
            image.samples[i] = static_cast<uint8_t>(scaled);
        } else {
            auto host = static_cast<uint16_t>(scaled);
            // The sample is stored in the machine's own byte order, through memcpy because the
            // buffer is one of bytes.
            std::memcpy(&image.samples[2 * i], &host, 2);
        }
    }
    return true;
}

// Completes a PGM or PPM, where the plane count alone tells gray from colour. The mode is chosen
// after the raster is read, as that sets the depth, and the image is moved into the result only on
// success.
ImageRead Finish(const HeaderCursor& cursor, uint32_t maxval, HostImage image)
{
    ImageRead read;
    read.ok = ReadIntegerRaster(cursor, maxval, image, read.fault);
    if (read.ok) {
        image.mode = HostModeFor(image.planes >= 3, image.depth);
        read.image = std::move(image);
    }
    return read;
}

bool ReadFloatRaster(const HeaderCursor& cursor, HostImage& image, std::string& fault)
{
    image.depth = 32;
    if (!CheckRasterLength(cursor, image, 4, fault)) {
        return false;
    }
    image.samples.resize(PixelCount(image) * image.planes * 4);
    // The floats are neither scaled nor checked, and their bytes are copied as they stand, which
    // relies on a machine that stores the least significant byte first.
    std::memcpy(image.samples.data(), cursor.bytes.data() + cursor.position, image.samples.size());
    return true;
}

// A zero or an empty string means that the line has not been seen; CheckPamHeader relies on this
// to name a missing line.
struct PamHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;
    uint32_t maxval = 0;
    bool floats = false;
    std::string tupleType;
};

bool TakeSampleFormat(HeaderCursor& cursor, PamHeader& header, std::string& fault)
{
    std::string format;
    if (!TakeToken(cursor, format) || format != "FLOAT") {
        fault = "the PAM sample format \"" + format + "\" is not read; FLOAT is";
        return false;
    }
    // This lets CheckPamHeader pass without a MAXVAL and makes ReadPam take the float raster; a
    // MAXVAL given as well is then ignored.
    header.floats = true;
    return true;
}

// Reads the value that belongs to one keyword and checks only its own range. What depends on
// several lines waits for CheckPamHeader, since the lines may come in any order.
bool TakePamLine(HeaderCursor& cursor, const std::string& keyword, PamHeader& header, std::string& fault)
{
    if (keyword == "WIDTH") {
        return TakeNumber(cursor, "width", kLargestSide, header.width, fault);
    }
    if (keyword == "HEIGHT") {
        return TakeNumber(cursor, "height", kLargestSide, header.height, fault);
    }
    if (keyword == "DEPTH") {
        return TakeNumber(cursor, "depth", kMostPlanes, header.depth, fault);
    }
    if (keyword == "MAXVAL") {
        return TakeNumber(cursor, "maximum value", 65535, header.maxval, fault);
    }
    if (keyword == "SAMPLEFORMAT") {
        return TakeSampleFormat(cursor, header, fault);
    }
    if (keyword == "TUPLTYPE") {
        if (!TakeToken(cursor, header.tupleType)) {
            fault = "the header ends in its TUPLTYPE line";
            return false;
        }
        return true;
    }
    fault = "the PAM header has an unknown line \"" + keyword + "\"";
    return false;
}

bool TakePamHeader(HeaderCursor& cursor, PamHeader& header, std::string& fault)
{
    std::string keyword;
    while (TakeToken(cursor, keyword)) {
        if (keyword == "ENDHDR") {
            // Both raster readers start at cursor.position, so the cursor must stand on the first
            // byte of pixel data from here on.
            if (!TakeHeaderEnd(cursor)) {
                fault = "the header ends at ENDHDR, before the pixel data";
                return false;
            }
            return true;
        }
        if (!TakePamLine(cursor, keyword, header, fault)) {
            return false;
        }
    }
    fault = "the PAM header has no ENDHDR line";
    return false;
}

// The header's colour model; null, with the fault, when the header is incomplete or does not fit it.
const ImageModel* CheckPamHeader(const PamHeader& header, std::string& fault)
{
    // The first missing line in this order is the one named, whatever the order in the file.
    // MAXVAL may be missing only for floats.
    const char* missing = header.width == 0    ? "WIDTH"
                          : header.height == 0 ? "HEIGHT"
                          : header.depth == 0  ? "DEPTH"
                          : header.maxval == 0 && !header.floats ? "MAXVAL"
                          : header.tupleType.empty() ? "TUPLTYPE"
                                                     : nullptr;
    if (missing != nullptr) {
        fault = std::string("the PAM header has no ") + missing + " line";
        return nullptr;
    }
    int16_t planes = 0;
    const ImageModel* model = ModelOfTupleType(header.tupleType, planes);
    if (model == nullptr) {
        fault = "the PAM tuple type " + header.tupleType + " is not read; " + TupleTypeList() + " are";
        return nullptr;
    }
    // Only too few planes are refused, as a greater depth means extra channels. LAB_ALPHA with a
    // depth of 3 fails here, while GRAYSCALE with 3 passes.
    if (header.depth < static_cast<uint32_t>(planes)) {
        fault = "the PAM depth " + std::to_string(header.depth) + " does not fit the tuple type " + header.tupleType;
        return nullptr;
    }
    return model;
}

// The host's mode for the model at the depth that the raster gave.
bool TakeMode(const ImageModel& model, HostImage& image, std::string& fault)
{
    // The raster readers never give a depth of 1 themselves. BLACKANDWHITE with MAXVAL 1 is read
    // as 8 bits, its ones scaled to 255, and only then marked as a bitmap; the samples stay as
    // they are.
    if (model.modes[0] != kNoHostMode && image.depth == 8) {
        image.depth = 1; // a bitmap, held one byte a pixel
    }
    image.mode = ModeOf(model, image.depth);
    if (image.mode == kNoHostMode) {
        fault = std::string("the host has no ") + model.name + " images of " + std::to_string(image.depth) +
                " bits a sample";
        return false;
    }
    return true;
}

} // namespace

bool TakeImageSize(HeaderCursor& cursor, HostImage& image, std::string& fault)
{
    uint32_t width = 0;
    uint32_t height = 0;
    if (!TakeNumber(cursor, "width", kLargestSide, width, fault) ||
        !TakeNumber(cursor, "height", kLargestSide, height, fault)) {
        return false;
    }
    // Reached only when both numbers are good, so a refused size leaves the image's sides
    // untouched.
    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    return true;
}

bool CheckRasterLength(const HeaderCursor& cursor, const HostImage& image, size_t fileSampleBytes, std::string& fault)
{
    // Both sides are below 2^31, so the pixel count fits 64 bits; the sample and byte counts are
    // formed only once the count before them fits the file.
    uint64_t pixels = uint64_t{static_cast<uint32_t>(image.width)} * static_cast<uint32_t>(image.height);
    uint64_t left = BytesLeft(cursor);
    // When the pixels alone outnumber the bytes left, left + 1 stands for the sample count and
    // makes the next test fail. Otherwise the product cannot wrap, as there are at most 56 planes.
    uint64_t samples = pixels <= left ? pixels * static_cast<uint32_t>(image.planes) : left + 1;
    // Bytes after the raster are no fault; only a shortage is.
    if (samples <= left && samples * fileSampleBytes <= left) {
        return true;
    }
    char text[96];
    // The needed size is computed as a double because it may exceed 64 bits, as for two sides of
    // 2147483647 with three planes of two bytes.
    std::snprintf(text, sizeof(text), "truncated: the pixel data has %llu of the %.0f bytes needed",
                  static_cast<unsigned long long>(left),
                  static_cast<double>(pixels) * image.planes * fileSampleBytes);
    fault = text;
    return false;
}

ImageRead ReadPnm(HeaderCursor& cursor, int16_t planes)
{
    HostImage image;
    image.planes = planes;
    std::string fault;
    uint32_t maxval = 0;
    if (!TakeImageSize(cursor, image, fault) || !TakeNumber(cursor, "maximum value", 65535, maxval, fault)) {
        return RefuseImage(fault);
    }
    if (!TakeHeaderEnd(cursor)) {
        return RefuseImage("the header ends before the pixel data");
    }
    return Finish(cursor, maxval, std::move(image));
}

ImageRead ReadPam(HeaderCursor& cursor)
{
    PamHeader header;
    ImageRead read;
    if (!TakePamHeader(cursor, header, read.fault)) {
        return read;
    }
    const ImageModel* model = CheckPamHeader(header, read.fault);
    if (model == nullptr) {
        return read;
    }
    // The raster is read straight into the result, so a refused read may still carry a size, a
    // depth or samples; ok must be tested before the image is used.
    HostImage& image = read.image;
    image.width = static_cast<int32_t>(header.width);
    image.height = static_cast<int32_t>(header.height);
    image.planes = static_cast<int16_t>(header.depth);
    bool raster = header.floats ? ReadFloatRaster(cursor, image, read.fault)
                                : ReadIntegerRaster(cursor, header.maxval, image, read.fault);
    // The mode comes last because it depends on the depth that the raster reader set. A failed
    // raster skips it and keeps its own fault.
    read.ok = raster && TakeMode(*model, image, read.fault);
    return read;
}
