// How the host's image is classified, and what each kind leads to.
#include <gtest/gtest.h>

#include "entry/Error.h"
#include "export/ImageKind.h"

namespace {

// One row of the table: the first three fields go into the record, the last four are the codes
// expected back. A refused image has 0 in all four.
struct KindCase {
    int16_t mode;
    int16_t depth;
    int16_t planes;
    ImageKind kind;
    ColorClass color;
    SampleFormat sample;
    OutputFormat output;
};

ExportRecord RecordOf(int16_t mode, int16_t depth, int16_t planes)
{
    // Value-initialised, so every field but the three set below is zero and cannot vary between
    // cases.
    ExportRecord record{};
    record.imageMode = mode;
    record.depth = depth;
    record.planes = planes;
    return record;
}

class ImageKindTable : public testing::TestWithParam<KindCase> {};

TEST_P(ImageKindTable, GivesKindAndDerivedCodes)
{
    const KindCase& c = GetParam();
    ExportRecord record = RecordOf(c.mode, c.depth, c.planes);
    EXPECT_EQ(GetImageKind(&record), c.kind);
    EXPECT_EQ(GetColorClass(&record), c.color);
    EXPECT_EQ(GetSampleFormat(&record), c.sample);
    EXPECT_EQ(GetOutputFormat(&record), c.output);
    // The support check has no column of its own: kind 0 must give kResultBadMode, whether mode,
    // depth or planes caused it.
    EXPECT_EQ(CheckImageSupported(&record), c.kind == 0 ? kResultBadMode : kResultOk);
}

// In the accepted rows kind equals (color - 1) * 3 + sample: mode 1 at depth 16 has color 2 and
// sample 2, so kind 5. Output is 2 at depth 32 and 1 below it.
INSTANTIATE_TEST_SUITE_P(Modes, ImageKindTable, testing::Values(
    KindCase{3, 8, 3, 1, 1, 1, 1}, KindCase{11, 16, 3, 2, 1, 2, 1}, KindCase{16, 32, 3, 3, 1, 3, 2},
    KindCase{1, 8, 1, 4, 2, 1, 1}, KindCase{10, 16, 1, 5, 2, 2, 1}, KindCase{17, 32, 1, 6, 2, 3, 2},
    // extra channels count toward the planes and are allowed
    KindCase{3, 8, 4, 1, 1, 1, 1}, KindCase{1, 16, 2, 5, 2, 2, 1},
    // the sample width follows the depth, not the mode
    KindCase{3, 16, 3, 2, 1, 2, 1}, KindCase{11, 8, 3, 1, 1, 1, 1}, KindCase{1, 32, 1, 6, 2, 3, 2},
    // too few planes, unsupported depths
    KindCase{3, 8, 2, 0, 0, 0, 0}, KindCase{1, 8, 0, 0, 0, 0, 0}, KindCase{3, 1, 3, 0, 0, 0, 0},
    KindCase{3, 24, 3, 0, 0, 0, 0}, KindCase{10, 12, 1, 0, 0, 0, 0}));

TEST(ImageKind, ModesOutsideGrayAndRGBAreRefusedWhateverTheDepth)
{
    for (int16_t mode : {0, 2, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 100, -1}) {
        for (int16_t depth : {8, 16, 32}) {
            // Four planes and a supported depth would pass for gray or RGB, so only the mode can
            // cause the refusal.
            ExportRecord record = RecordOf(mode, depth, 4);
            EXPECT_EQ(GetImageKind(&record), kKindNone) << "mode " << mode << " depth " << depth;
            EXPECT_EQ(CheckImageSupported(&record), kResultBadMode);
        }
    }
}

TEST(ImageKind, NullRecordThrowsTheGuardError)
{
    // A null record must throw, not come back as kKindNone or kResultBadMode.
    EXPECT_THROW(GetImageKind(nullptr), EError);
    EXPECT_THROW(CheckImageSupported(nullptr), EError);
    EXPECT_THROW(IsGrayImage(nullptr), EError);
}

} // namespace
