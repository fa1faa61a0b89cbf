// The input image readers: what each format gives the host, and one line for each kind of fault.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "entry/HostApi.h"
#include "tools/hostkit/ImageFile.h"

namespace {

// Builds the string byte by byte, so zero bytes are kept, where a string literal turned into
// std::string would end at the first one.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Undoes the storing in ReadIntegerRaster, with samples in the machine's own byte order. The copy
// takes the whole byte count, so the image must hold an even number of bytes.
std::vector<uint16_t> Samples16(const HostImage& image)
{
    std::vector<uint16_t> samples(image.samples.size() / 2);
    std::memcpy(samples.data(), image.samples.data(), image.samples.size());
    return samples;
}

// The byte count must be a multiple of 4, as the copy takes all of it into the floats.
std::vector<float> SamplesFloat(const HostImage& image)
{
    std::vector<float> samples(image.samples.size() / 4);
    std::memcpy(samples.data(), image.samples.data(), image.samples.size());
    return samples;
}

std::string FloatBytes(std::initializer_list<float> values, bool bigEndian)
{
    std::string bytes;
    for (float value : values) {
        char raw[4];
        std::memcpy(raw, &value, 4);
        for (int i = 0; i < 4; ++i) {
            // Index i keeps the machine's order and 3 - i reverses it, so the flag holds true on a
            // machine with the least significant byte first: 1.0f is 00 00 80 3F there and becomes
            // 3F 80 00 00.
            bytes += raw[bigEndian ? 3 - i : i];
        }
    }
    return bytes;
}

// A failed expectation does not stop the test, so the checks after it still run on the refused
// image; the fault printed here tells the cause.
ImageRead Parsed(const std::string& bytes)
{
    ImageRead read = ParseImage(bytes);
    EXPECT_TRUE(read.ok) << read.fault;
    return read;
}

TEST(ImageFile, EightBitGrayKeepsItsSamples)
{
    // The comment line between the magic and the width must be skipped, and a maximum of 255 must
    // leave each sample unchanged.
    ImageRead read = Parsed("P5\n# made by hand\n3 1\n255\n" + Bytes({0, 128, 255}));
    EXPECT_EQ(read.image.mode, kModeGrayScale);
    EXPECT_EQ(read.image.depth, 8);
    EXPECT_EQ(read.image.planes, 1);
    EXPECT_EQ(read.image.width, 3);
    EXPECT_EQ(read.image.height, 1);
    EXPECT_EQ(read.image.samples, (std::vector<uint8_t>{0, 128, 255}));
}

TEST(ImageFile, SixteenBitSamplesGoToTheHostRange)
{
    // Most significant byte first in the file; 0..65535 becomes 0..32768, rounded.
    ImageRead read = Parsed("P6\n2 1\n65535\n" + Bytes({0, 0, 0, 1, 0, 2, 0x80, 0, 0xFF, 0xFE, 0xFF, 0xFF}));
    EXPECT_EQ(read.image.mode, kModeRGB48);
    EXPECT_EQ(read.image.depth, 16);
    EXPECT_EQ(read.image.planes, 3);
    // These values lie around the rounding edges: 1 scales to just above 0.5 and becomes 1, 2 to
    // just above 1 and stays 1, and 65534 to just below 32767.5 and becomes 32767. 0x8000 gives
    // 16384.25, so 16384.
    EXPECT_EQ(Samples16(read.image), (std::vector<uint16_t>{0, 1, 1, 16384, 32767, 32768}));
}

TEST(ImageFile, OtherMaximaAreScaledToTheFullRange)
{
    // A maximum below 256 is one byte a sample and scales to 0..255; above, two bytes and 0..32768.
    ImageRead small = Parsed("P5\n3 1\n100\n" + Bytes({0, 50, 100}));
    EXPECT_EQ(small.image.depth, 8);
    // 50 of 100 is exactly 127.5 of 255, and the half goes up to 128.
    EXPECT_EQ(small.image.samples, (std::vector<uint8_t>{0, 128, 255}));
    ImageRead tenBit = Parsed("P5\n3 1\n1023\n" + Bytes({0, 0, 2, 0, 3, 0xFF}));
    EXPECT_EQ(tenBit.image.depth, 16);
    // The bytes 2 and 0 are 512, and 512 * 32768 / 1023 is about 16400.02; the bytes 3 and 0xFF
    // are the maximum, 1023.
    EXPECT_EQ(Samples16(tenBit.image), (std::vector<uint16_t>{0, 16400, 32768}));
}

TEST(ImageFile, PamTupleTypesGiveTheirPlanes)
{
    ImageRead grayAlpha =
        Parsed("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 2\nMAXVAL 255\nTUPLTYPE GRAYSCALE_ALPHA\nENDHDR\n" + Bytes({10, 200, 20, 100}));
    // Alpha adds a plane but does not change the mode, which stays that of plain gray.
    EXPECT_EQ(grayAlpha.image.mode, kModeGrayScale);
    EXPECT_EQ(grayAlpha.image.planes, 2);
    EXPECT_EQ(grayAlpha.image.samples, (std::vector<uint8_t>{10, 200, 20, 100}));

    ImageRead rgbAlpha = Parsed("P7\n# header lines in any order\nTUPLTYPE RGB_ALPHA\nMAXVAL 65535\nDEPTH 4\n"
                                "HEIGHT 1\nWIDTH 1\nENDHDR\n" +
                                Bytes({0xFF, 0xFF, 0x80, 0, 0, 0, 0x12, 0x34}));
    EXPECT_EQ(rgbAlpha.image.mode, kModeRGB48);
    EXPECT_EQ(rgbAlpha.image.planes, 4);
    // The last sample, 0x1234 or 4660, scales to about 2330.04, so 2330.
    EXPECT_EQ(Samples16(rgbAlpha.image), (std::vector<uint16_t>{32768, 16384, 0, 2330}));
}

TEST(ImageFile, PamModelsGiveTheHostsModes)
{
    // The kinds that the module refuses come as the host hands them over, extra channels included.
    struct Case {
        const char* tupleType;
        int depth;
        int maxval;
        int16_t mode;
        int16_t bits;
    };
    // The maximum picks between a model's modes, as with LAB, which is 9 at 8 bits and 12 at 16.
    // GRAYSCALE with 3 planes and RGB_ALPHA with 6 have more planes than their type needs, and the
    // maximum of 1 with BLACKANDWHITE must come out as a depth of 1.
    const Case cases[] = {
        {"CMYK", 4, 255, 4, 8},         {"CMYK_ALPHA", 5, 65535, 13, 16}, {"LAB", 3, 255, 9, 8},
        {"LAB", 3, 65535, 12, 16},      {"INDEXED", 1, 255, 2, 8},        {"BLACKANDWHITE", 1, 1, 0, 1},
        {"GRAYSCALE", 3, 255, 1, 8},    {"RGB_ALPHA", 6, 65535, 11, 16},  {"DUOTONE", 1, 255, 8, 8},
        {"DUOTONE_ALPHA", 2, 65535, 15, 16}, {"MULTICHANNEL", 3, 255, 7, 8}, {"MULTICHANNEL", 2, 65535, 14, 16},
    };
    for (const Case& c : cases) {
        // One pixel of zeros is valid under every maximum here. The string has exactly the bytes
        // needed, two a sample above 255, so a reader that asked for more would report a truncated
        // file.
        std::string samples(static_cast<size_t>(c.depth * (c.maxval > 255 ? 2 : 1)), '\0');
        ImageRead read = Parsed("P7\nWIDTH 1\nHEIGHT 1\nDEPTH " + std::to_string(c.depth) + "\nMAXVAL " +
                                std::to_string(c.maxval) + "\nTUPLTYPE " + c.tupleType + "\nENDHDR\n" + samples);
        EXPECT_EQ(read.image.mode, c.mode) << c.tupleType;
        EXPECT_EQ(read.image.depth, c.bits) << c.tupleType;
        EXPECT_EQ(read.image.planes, c.depth) << c.tupleType;
        // The sizes agree for the bitmap too, since it keeps one byte a pixel although its depth
        // is 1.
        EXPECT_EQ(read.image.samples.size(), samples.size()) << c.tupleType;
    }
}

TEST(ImageFile, FloatPamKeepsItsPlanesTopRowFirst)
{
    // There is no MAXVAL line, which only a float PAM may leave out. Values below 0 and above 1
    // show that nothing is clamped or scaled.
    ImageRead read = Parsed("P7\nWIDTH 1\nHEIGHT 2\nDEPTH 4\nSAMPLEFORMAT FLOAT\nTUPLTYPE RGB_ALPHA\nENDHDR\n" +
                            FloatBytes({0.5f, -1.0f, 2.0f, 1.0f, 3.0f, 4.0f, 5.0f, 0.25f}, false));
    EXPECT_EQ(read.image.mode, kModeRGB96);
    EXPECT_EQ(read.image.depth, 32);
    EXPECT_EQ(read.image.planes, 4);
    EXPECT_EQ(SamplesFloat(read.image), (std::vector<float>{0.5f, -1.0f, 2.0f, 1.0f, 3.0f, 4.0f, 5.0f, 0.25f}));
}

TEST(ImageFile, PfmRowsComeTopFirstInEitherByteOrder)
{
    // The file holds the bottom row first; the host's image starts with the top row.
    ImageRead gray = Parsed("Pf\n2\n2\n-1.0\n" + FloatBytes({0.5f, 1.5f, -2.0f, 1000.0f}, false));
    EXPECT_EQ(gray.image.mode, kModeGray32);
    EXPECT_EQ(gray.image.depth, 32);
    EXPECT_EQ(gray.image.planes, 1);
    // Whole rows change places while the samples within a row keep their order.
    EXPECT_EQ(SamplesFloat(gray.image), (std::vector<float>{-2.0f, 1000.0f, 0.5f, 1.5f}));

    // The sign of the scale gives the byte order: the negative one above means least significant
    // byte first, this positive one most significant first.
    ImageRead color = Parsed("PF\n1 2\n1.0\n" + FloatBytes({1, 2, 3, 4, 5, 6}, true));
    EXPECT_EQ(color.image.mode, kModeRGB96);
    EXPECT_EQ(color.image.planes, 3);
    EXPECT_EQ(SamplesFloat(color.image), (std::vector<float>{4, 5, 6, 1, 2, 3}));
}

TEST(ImageFile, FaultsAreNamed)
{
    // A valid start of one 8-bit pixel, so that each case adds only its DEPTH, its TUPLTYPE and
    // its fault.
    const std::string pam = "P7\nWIDTH 1\nHEIGHT 1\nMAXVAL 255\n";
    struct Case {
        std::string bytes;
        std::string fault;
    };
    // Several cases turn on which check comes first: a depth of 57 is refused at its own line,
    // before the missing ENDHDR counts. The sizes follow from the header: 2 x 2 pixels of 3 planes
    // need 12 bytes at a maximum of 255, but 24 at 256, where samples take two bytes.
    const Case cases[] = {
        {"", "the file is empty"},
        {"GIF89a", "not a Netpbm or PFM image: the file does not begin with P5, P6, P7, Pf or PF"},
        {"P3\n1 1\n255\n0 0 0\n", "a P3 file (plain or bitmap Netpbm) is not read; use binary P5, P6, P7 or PFM"},
        {"P6\n2", "the header ends before the height"},
        {"P6\n0 2\n255\n", "the width \"0\" is not a whole number from 1 to 2147483647"},
        {"P6\n2 x\n255\n", "the height \"x\" is not a whole number from 1 to 2147483647"},
        {"P6\n2 2\n65536\n", "the maximum value \"65536\" is not a whole number from 1 to 65535"},
        {"P6\n1 1\n255", "the header ends before the pixel data"},
        {"P6\n2 2\n255\n" + std::string(11, 'x'), "truncated: the pixel data has 11 of the 12 bytes needed"},
        {"P6\n2 2\n256\n" + std::string(12, 'x'), "truncated: the pixel data has 12 of the 24 bytes needed"},
        {"P5\n2 1\n100\n" + Bytes({100, 101}), "sample 1 is 101, above the maximum 100"},
        {pam + "DEPTH 2\nTUPLTYPE RGB\nENDHDR\nxxx", "the PAM depth 2 does not fit the tuple type RGB"},
        {pam + "DEPTH 4\nTUPLTYPE CMYK\nENDHDR\nxxx", "truncated: the pixel data has 3 of the 4 bytes needed"},
        {pam + "DEPTH 3\nTUPLTYPE YCBCR\nENDHDR\nxxx",
         "the PAM tuple type YCBCR is not read; GRAYSCALE, RGB, CMYK, LAB, INDEXED, BLACKANDWHITE, DUOTONE, "
         "MULTICHANNEL, each also with _ALPHA are"},
        {pam + "DEPTH 3\nTUPLTYPE LAB_ALPHA\nENDHDR\nxxx", "the PAM depth 3 does not fit the tuple type LAB_ALPHA"},
        {pam + "DEPTH 57\n", "the depth \"57\" is not a whole number from 1 to 56"},
        {"P7\nWIDTH 1\nHEIGHT 1\nMAXVAL 65535\nDEPTH 1\nTUPLTYPE INDEXED\nENDHDR\nxx",
         "the host has no indexed images of 16 bits a sample"},
        {"P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nSAMPLEFORMAT HALF\n", "the PAM sample format \"HALF\" is not read; FLOAT is"},
        {"P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nSAMPLEFORMAT FLOAT\nTUPLTYPE RGB\nENDHDR\n" + std::string(11, 'x'),
         "truncated: the pixel data has 11 of the 12 bytes needed"},
        {pam + "DEPTH 1\nENDHDR\nx", "the PAM header has no TUPLTYPE line"},
        {pam + "DEPTH 1\nTUPLTYPE GRAYSCALE\n", "the PAM header has no ENDHDR line"},
        {pam + "COLOR red\n", "the PAM header has an unknown line \"COLOR\""},
        {"Pf\n1 1\n0.0\nxxxx", "the scale \"0.0\" is not a number other than 0"},
        {"PF\n1 1\n-one\nxxxx", "the scale \"-one\" is not a number other than 0"},
        {"PF\n2 1\n-1.0\n" + std::string(23, 'x'), "truncated: the pixel data has 23 of the 24 bytes needed"},
    };
    for (const Case& c : cases) {
        ImageRead read = ParseImage(c.bytes);
        EXPECT_FALSE(read.ok) << c.bytes;
        // The whole text is compared, so a change of wording in a reader has to be made here too.
        EXPECT_EQ(read.fault, c.fault) << c.bytes;
    }
}

TEST(ImageFile, HugeSizesAreTruncatedFilesNotOverflows)
{
    ImageRead read = ParseImage("P6\n2147483647 2147483647\n65535\n" + std::string(6, 'x'));
    EXPECT_FALSE(read.ok);
    // The size needed is about 2.77e19 bytes, above the 1.84e19 that 64 bits can count, so a
    // wrapped product would show a smaller number. Only the leading digits are compared, as the
    // value is a rounded double; rfind from position 0 tests for a prefix.
    EXPECT_EQ(read.fault.rfind("truncated: the pixel data has 6 of the 2767011608", 0), 0u) << read.fault;
}

TEST(ImageFile, ReadsFromDisk)
{
    std::string folder = FreshFolder("read");
    WriteWholeFile(folder + "\\one.pgm", "P5\n1 1\n255\n" + Bytes({7}));
    ImageRead read = ReadImageFile(folder + "\\one.pgm");
    ASSERT_TRUE(read.ok) << read.fault;
    EXPECT_EQ(read.image.samples, (std::vector<uint8_t>{7}));
    // The fault leaves out the path; RunHost puts it in front when it refuses an image.
    EXPECT_EQ(ReadImageFile(folder + "\\missing.pgm").fault, "cannot be opened");
}

} // namespace
