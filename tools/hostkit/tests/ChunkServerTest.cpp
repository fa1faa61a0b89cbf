// Serving the pixels that a request asks for, and the handle suite behind the module's block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tools/hostkit/ChunkServer.h"
#include "tools/hostkit/HandleBlocks.h"

namespace {

// 5 by 2 pixels of 4 planes, 16 bits; each sample holds 100 * row + 10 * column + plane.
HostImage NumberedImage()
{
    // No two samples are equal, so a wrong row, column or plane shows in the values: row 1, column
    // 4, plane 3 holds 143.
    HostImage image;
    image.mode = kModeRGB48;
    image.depth = 16;
    image.planes = 4;
    image.width = 5;
    image.height = 2;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 5; ++x) {
            for (int p = 0; p < 4; ++p) {
                auto value = static_cast<uint16_t>(100 * y + 10 * x + p);
                // Low byte first is the machine's order, which lets Served copy whole 16-bit
                // values back out.
                image.samples.push_back(static_cast<uint8_t>(value & 0xFF));
                image.samples.push_back(static_cast<uint8_t>(value >> 8));
            }
        }
    }
    return image;
}

// Copies count * 2 bytes on trust, so count must not exceed what was served.
std::vector<uint16_t> Served(const ExportRecord& record, size_t count)
{
    std::vector<uint16_t> samples(count);
    std::memcpy(samples.data(), record.data, count * 2);
    return samples;
}

// The rectangle is given as top, left, bottom, right, with bottom and right exclusive; hiPlane is
// inclusive.
ExportRecord Request(HostRect32 rect, int16_t loPlane, int16_t hiPlane)
{
    ExportRecord record{};
    record.theRect32 = rect;
    record.loPlane = loPlane;
    record.hiPlane = hiPlane;
    return record;
}

TEST(ChunkServer, ServesTheRectangleAndPlanesInterleaved)
{
    struct Case {
        ExportRecord request;
        int32_t rowBytes;
        std::vector<uint16_t> samples;
    };
    // {1, 2, 2, 5} is row 1, columns 2 to 4. With planes 0 to 3 a row takes 3 * 4 * 2 = 24 bytes
    // and starts with 100 + 20 + 0 = 120. The second case leaves out the outer planes, so its
    // pixels have two samples.
    const Case cases[] = {
        {Request({1, 2, 2, 5}, 0, 3), 3 * 4 * 2, {120, 121, 122, 123, 130, 131, 132, 133, 140, 141, 142, 143}},
        {Request({0, 0, 2, 2}, 1, 2), 2 * 2 * 2, {1, 2, 11, 12, 101, 102, 111, 112}},
    };
    HostImage image = NumberedImage();
    // Taken by value, because ServeChunk writes rowBytes and data into the record and the table is
    // const.
    for (Case c : cases) {
        std::vector<uint8_t> served;
        ASSERT_EQ(ServeChunk(image, c.request, served), 0);
        EXPECT_EQ(c.request.rowBytes, c.rowBytes);
        // The record points into the served vector, so that vector must stay alive while the data
        // is read.
        EXPECT_EQ(c.request.data, served.data());
        EXPECT_EQ(Served(c.request, c.samples.size()), c.samples);
    }
}

TEST(ChunkServer, RefusesRequestsOutsideTheImage)
{
    HostImage image = NumberedImage();
    // In order: right edge past 5, bottom past 2, negative left, no columns, no rows, plane 4 of
    // planes 0 to 3, negative plane, and last plane below the first.
    const ExportRecord requests[] = {
        Request({0, 0, 1, 6}, 0, 3),  Request({1, 0, 3, 5}, 0, 3), Request({0, -1, 1, 2}, 0, 3),
        Request({0, 2, 1, 2}, 0, 3),  Request({1, 0, 1, 5}, 0, 3), Request({0, 0, 1, 5}, 0, 4),
        Request({0, 0, 1, 5}, -1, 3), Request({0, 0, 1, 5}, 2, 1),
    };
    for (ExportRecord record : requests) {
        std::vector<uint8_t> served;
        // An arbitrary mark that shows a refused request leaves rowBytes as it was; data is still
        // null from the zeroed record.
        record.rowBytes = 77;
        EXPECT_EQ(ServeChunk(image, record, served), kResultParam);
        EXPECT_EQ(record.data, nullptr);
        EXPECT_EQ(record.rowBytes, 77);
    }
}

TEST(HandleBlocks, BlocksAreZeroedStableAndResizable)
{
    HandleProcs suite = MakeHandleProcs();
    EXPECT_EQ(suite.handleProcsVersion, 1);
    EXPECT_EQ(suite.numHandleProcs, 8);
    HostHandle handle = suite.newProc(64);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(suite.getSizeProc(handle), 64);
    auto* bytes = static_cast<uint8_t*>(suite.lockProc(handle, 1));
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 64), std::vector<uint8_t>(64, 0));
    // The last byte of the block is marked, so finding it after the resize shows that the old
    // contents were kept up to their end.
    bytes[63] = 9;
    suite.unlockProc(handle);
    EXPECT_EQ(suite.lockProc(handle, 0), bytes);
    EXPECT_EQ(suite.setSizeProc(handle, 128), 0);
    EXPECT_EQ(suite.getSizeProc(handle), 128);
    // The address is asked for again, so the test does not demand that growing leaves the block in
    // place.
    EXPECT_EQ(static_cast<uint8_t*>(suite.lockProc(handle, 0))[63], 9);
    suite.disposeProc(handle);
    EXPECT_EQ(suite.newProc(-1), nullptr);
}

} // namespace
