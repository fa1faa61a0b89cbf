// The guarded buffer operations at the edges of their buffers, each buffer a heap block of
// exactly its size so that the sanitizer sees any byte read or written past it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ExpectGuard.h"
#include "handoff/SafeBuffer.h"

namespace {

struct CopyCase {
    uint32_t size;
    size_t textLength;
};

} // namespace

TEST(SafeBufferBounds, CopyCutsToTheBufferAndTerminates)
{
    for (CopyCase c : std::vector<CopyCase>{{1, 0}, {1, 5}, {6, 4}, {6, 5}, {6, 6}, {6, 300}, {260, 259}, {260, 300}}) {
        std::vector<char> buffer(c.size, '#');
        std::string text(c.textLength, 't');
        SafeCopy(buffer.data(), c.size, text.c_str());
        size_t kept = std::min<size_t>(c.textLength, c.size - 1);
        EXPECT_EQ(std::string(kept, 't'), std::string(buffer.data())) << c.size << " / " << c.textLength;
        EXPECT_EQ('\0', buffer.back());
    }
}

TEST(SafeBufferBounds, CopyReadsNoFurtherThanWhatFits)
{
    // A text without a terminating zero, as long as the buffer takes: not a byte past it is read.
    std::vector<char> text(259, 'u');
    std::vector<char> buffer(260, '#');
    SafeCopy(buffer.data(), 260, text.data());
    EXPECT_EQ(std::string(259, 'u'), std::string(buffer.data()));
}

TEST(SafeBufferBounds, FormatCutsOverlongOutputToTheBuffer)
{
    std::vector<char> buffer(33, '#');
    SafeFormat(buffer.data(), 33, "%300i", 7);
    EXPECT_EQ(std::string(32, ' '), std::string(buffer.data()));

    std::vector<char> one(1, '#');
    SafeFormat(one.data(), 1, "%s", std::string(1000, 'x').c_str());
    EXPECT_EQ('\0', one[0]);
}

TEST(SafeBufferBounds, ZeroSizeIsAGuardViolation)
{
    // There is no last byte to terminate: before the guard this wrote in front of or far past the buffer.
    char buffer[4] = {'a', 'b', 'c', 'd'};
    ExpectGuard([&] { SafeCopy(buffer, 0, "x"); });
    ExpectGuard([&] { SafeFormat(buffer, 0, "%s", "x"); });
    EXPECT_EQ(std::string("abcd"), std::string(buffer, 4));
}
