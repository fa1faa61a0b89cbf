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
