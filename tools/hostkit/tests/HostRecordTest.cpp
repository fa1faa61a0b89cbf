// What the host tells the module about its image and document.
#include <gtest/gtest.h>

#include <string>

#include "tools/hostkit/HostRecord.h"

namespace {

std::string NameIn(const ExportRecord& record)
{
    return std::string(reinterpret_cast<const char*>(record.filename + 1), record.filename[0]);
}

TEST(HostRecord, DocumentNameIsALengthByteAndAtMost255Characters)
{
    ExportRecord record{};
    SetRecordDocumentName(record, std::string(300, 'n'));
    EXPECT_EQ(record.filename[0], 255);
    EXPECT_EQ(NameIn(record), std::string(255, 'n'));
    SetRecordDocumentName(record, "Sunset.psd");
    EXPECT_EQ(NameIn(record), "Sunset.psd");
    EXPECT_EQ(record.filename[11], 0); // nothing left of the longer name
}

TEST(HostRecord, ImageGivesModeDepthPlanesAndSize)
{
    HostImage image;
    image.mode = kModeGray16;
    image.depth = 16;
    image.planes = 2;
    image.width = 25000;
    image.height = 40;
    ExportRecord record{};
    SetRecordImage(record, image);
    EXPECT_EQ(record.imageMode, kModeGray16);
    EXPECT_EQ(record.depth, 16);
    EXPECT_EQ(record.planes, 2);
    EXPECT_EQ(record.imageSize32.h, 25000);
    EXPECT_EQ(record.imageSize32.v, 40);
}

} // namespace
