/*
 * Replays the recorded requests against a running top and left, the corner where the next one has
 * to begin, so a gap, an overlap or a wrong order stops the check at the request that breaks the
 * chain.
 */
#include "RequestCheck.h"

#include <gtest/gtest.h>

// The division drops a part of a row: 100 bytes for an 8-bit RGB image 3 pixels wide give 100 / 9
// = 11 rows.
int32_t RowsWithin(int32_t maxData, const HostImage& image)
{
    return maxData / (image.width * image.planes * (image.depth / 8));
}

void ExpectBands(const SimHost& host, int32_t bandRows)
{
    const HostImage& image = host.image;
    int32_t top = 0;
    int32_t left = 0;
    for (size_t i = 0; i < host.requests.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "request " << i);
        const ChunkSeen& seen = host.requests[i];
        const HostRect32& rect = seen.rect;
        EXPECT_EQ(seen.loPlane, 0);
        EXPECT_EQ(seen.hiPlane, image.planes - 1);
        EXPECT_LE(seen.bytes, seen.maxData);
        ASSERT_EQ(rect.top, top);
        ASSERT_EQ(rect.left, left);
        if (bandRows > 0) {
            EXPECT_EQ(rect.left, 0);
            EXPECT_EQ(rect.right, image.width);
            EXPECT_EQ(rect.bottom, std::min(top + bandRows, image.height));
            top = rect.bottom;
            continue;
        }
        EXPECT_EQ(rect.bottom, top + 1);
        ASSERT_GT(rect.right, left);
        left = rect.right;
        if (left >= image.width) {
            left = 0;
            ++top;
        }
    }
    EXPECT_EQ(top, image.height) << "the requests end before the image";
}
