// Header lines at the 30-character limit and past the 33-byte line buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/ExpectGuard.h"
#include "export/NetpbmHeader.h"

namespace {

// The line alone in a heap block: a write past its 33 bytes is reported.
struct LineBlock {
    HeaderLine line;
};

// The expected line includes the newline that the formatter adds.
struct NumberCase {
    const char* format;
    int32_t number;
    const char* line; // null: refused
};

struct TextCase {
    const char* format;
    std::string text;
    // Empty can stand for refusal because an accepted line holds at least its newline.
    std::string line; // empty: refused
};

} // namespace

TEST(NetpbmHeaderBounds, NumbersUpToThirtyCharactersFit)
{
    // The width in the format counts as well as the digits: "%30i" pads -1 with 28 spaces and just
    // fits, while "%31i" is refused for the same number.
    const std::vector<NumberCase> cases = {
        {"%i", std::numeric_limits<int32_t>::min(), "-2147483648\n"},
        {"%i", std::numeric_limits<int32_t>::max(), "2147483647\n"},
        {"%30i", -1, "                            -1\n"},
        {"%31i", -1, nullptr},
        {"%32i", 5, nullptr},
        {"%500i", 5, nullptr},
    };
    for (const NumberCase& c : cases) {
        auto block = std::make_unique<LineBlock>();
        bool fits = FormatHeaderNumber(block->line, c.format, c.number);
        EXPECT_EQ(c.line != nullptr, fits) << c.format;
        if (fits) {
            EXPECT_EQ(std::string(c.line), std::string(block->line)) << c.format;
        }
    }
}

TEST(NetpbmHeaderBounds, TextsUpToThirtyCharactersFit)
{
    // Thirty-one characters with newline and terminator would fill the 33 bytes exactly, yet are
    // refused: the limit is 30 characters, not the buffer's size.
    const std::vector<TextCase> cases = {
        {"%s", "P6", "P6\n"},
        {"%s", "", "\n"},
        {"%s", std::string(30, 'a'), std::string(30, 'a') + "\n"},
        {"%s", std::string(31, 'a'), ""},
        {"%s", std::string(32, 'a'), ""},
        {"%s", std::string(5000, 'a'), ""},
    };
    for (const TextCase& c : cases) {
        // A new block for each case, so that no text left by an earlier one can pass for this
        // one's result.
        auto block = std::make_unique<LineBlock>();
        bool fits = FormatHeaderText(block->line, c.format, c.text.c_str());
        EXPECT_EQ(!c.line.empty(), fits) << c.text.size();
        if (fits) {
            EXPECT_EQ(c.line, std::string(block->line));
        }
    }
}

// A null text is accepted as if it were empty, whereas a null format must trip the guard in both
// formatters.
TEST(NetpbmHeaderBounds, MissingTextPrintsEmptyAndMissingFormatIsAGuardViolation)
{
    auto block = std::make_unique<LineBlock>();
    // Asserted, because the next check reads the line, which has a defined content here only after
    // success.
    ASSERT_TRUE(FormatHeaderText(block->line, "%s", nullptr));
    EXPECT_EQ(std::string("\n"), std::string(block->line));
    ExpectGuard([&] { FormatHeaderText(block->line, nullptr, "x"); });
    ExpectGuard([&] { FormatHeaderNumber(block->line, nullptr, 1); });
}

namespace {

// The header as the writer prints it, line by line.
std::string WrittenHeader(const HeaderForm& form, int32_t width, int32_t height)
{
    std::string header;
    HeaderLine line;
    EXPECT_TRUE(FormatHeaderText(line, "%s", form.magic));
    header += line;
    for (int32_t number : {width, height}) {
        EXPECT_TRUE(FormatHeaderNumber(line, kHeaderNumberFormat, number));
        header += line;
    }
    EXPECT_TRUE(FormatHeaderText(line, "%s", form.last));
    return header + line;
}

bool IsExportFile(const std::string& start, uint64_t length)
{
    return IsExportContent(start.data(), start.size(), length);
}

} // namespace

// What the export writes is its own, whole or cut short anywhere, in its header too; one byte
// more than the header promises is not.
TEST(NetpbmHeaderContent, TheExportsOwnFilesWholeOrCutShort)
{
    const struct {
        const HeaderForm* form;
        int32_t width;
        int32_t height;
    } cases[] = {
        {&kPPMForm, 1, 1},          {&kPPMForm, 3, 4},           {&kPFMForm, 2, 5},
        {&kPPMForm, 30000, 25000},  {&kPFMForm, 20000, 9000},    {&kPPMForm, 2147483647, 1},
        {&kPFMForm, 1, 2147483647},
    };
    for (const auto& c : cases) {
        std::string header = WrittenHeader(*c.form, c.width, c.height);
        SCOPED_TRACE(header);
        uint64_t whole = header.size() + uint64_t(c.width) * uint64_t(c.height) * c.form->bytesPerPixel;
        EXPECT_TRUE(IsExportFile(header, whole));
        EXPECT_TRUE(IsExportFile(header, header.size())) << "cut before the first pixel";
        EXPECT_TRUE(IsExportFile(header, whole - 1)) << "cut in the last pixel";
        EXPECT_FALSE(IsExportFile(header, whole + 1)) << "a byte past the pixels";
        for (size_t cut = 0; cut < header.size(); ++cut) {
            EXPECT_TRUE(IsExportFile(header.substr(0, cut), cut)) << "cut within the header at " << cut;
            EXPECT_FALSE(IsExportFile(header.substr(0, cut), cut + 1)) << "fewer bytes read than the file has, at " << cut;
        }
    }
}

// Other writers' headers, and forms close to the export's: none is the export's, whatever their
// length, and neither is any file that goes on past a first byte of theirs the export never writes.
TEST(NetpbmHeaderContent, OtherWritersHeadersAreNotTheExports)
{
    const std::string headers[] = {
        "P6\n4 2\n255\n",              // Netpbm: the size on one line, 8 bits
        "P6\n2 2\n65535\n",            // 16 bits, the size on one line
        "P6\n2\n2\n255\n",             // 8 bits
        "PF\n2 1\n-1.000000\n",        // a renderer's scale
        "PF\n1\n1\n-1.000000\n",       // the same scale on lines of their own
        "PF\n1\n1\n1.0\n",             // big-endian
        "PF\n1\n1\n-1.0\n",            // another printing of the scale
        "Pf\n1\n1\n-1.0000\n",         // gray float
        "P5\n1\n1\n65535\n",           // gray
        "P6\n# scanned\n2\n1\n65535\n", // a comment
        "P6\r\n1\r\n1\r\n65535\r\n",   // line ends of another system
        "P6\n1\n1\n65535 \n",          // a space before the line end
        "P6 1 1 65535\n",              // one line
        "P6\n01\n1\n65535\n",          // a leading zero
        "P6\n+1\n1\n65535\n",          // a sign
        "P6\n0\n1\n65535\n",           // no pixels
        "P6\n2147483648\n1\n65535\n",  // wider than a host's image
        "P6\n12345678901\n1\n65535\n", // more digits than a width has
        "remember the milk\n",         // no image at all
    };
    for (const std::string& header : headers) {
        SCOPED_TRACE(header);
        for (uint64_t length : {uint64_t(header.size()), uint64_t(header.size()) + 6, uint64_t(1) << 40}) {
            EXPECT_FALSE(IsExportFile(header.substr(0, kMaxHeaderLength), length)) << length;
        }
    }
}
