// What the host tells the module about its image and document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/hostkit/HostRecord.h"

namespace {

// The first byte is the length and the text starts after it, so no terminator is needed.
std::string NameIn(const ExportRecord& record)
{
    return std::string(reinterpret_cast<const char*>(record.filename + 1), record.filename[0]);
}

TEST(HostRecord, DocumentNameIsALengthByteAndAtMost255Characters)
{
    ExportRecord record{};
    // 300 characters are cut to 255, the most that one length byte can state.
    SetRecordDocumentName(record, std::string(300, 'n'));
    EXPECT_EQ(record.filename[0], 255);
    EXPECT_EQ(NameIn(record), std::string(255, 'n'));
    // The same record is used again on purpose: a shorter name must also clear the rest of the
    // longer one. Ten characters fill bytes 1 to 10, so byte 11 is the first to look at.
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
    // Small enough for the 16-bit size, so both sizes must agree here.
    image.width = 25000;
    image.height = 40;
    ExportRecord record{};
    SetRecordImage(record, image);
    EXPECT_EQ(record.imageMode, kModeGray16);
    EXPECT_EQ(record.depth, 16);
    EXPECT_EQ(record.planes, 2);
    EXPECT_EQ(record.imageSize32.h, 25000);
    EXPECT_EQ(record.imageSize32.v, 40);
    EXPECT_EQ(record.imageSize.h, 25000);
    EXPECT_EQ(record.imageSize.v, 40);
    image.width = 40000; // beyond what 16 bits hold: the host caps the old size, not the 32-bit one
    SetRecordImage(record, image);
    EXPECT_EQ(record.imageSize.h, 30000);
    EXPECT_EQ(record.imageSize32.h, 40000);
}

TEST(HostRecord, HostMembersAreThoseOfTheRealHostAndTheRestIsZero)
{
    ExportRecord record;
    // Filled with a non-zero pattern, so a member that SetRecordHost leaves unset cannot pass for
    // a zero.
    std::memset(&record, 0xAB, sizeof(record));
    PlatformData platform{&record};
    SetRecordHost(record, &platform);
    EXPECT_EQ(record.hostSig, 0x3842494Du);
    // The same number seen as bytes: the low byte 0x4D, 'M', comes first in memory, so the text
    // reads backwards.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record.hostSig), 4), "MIB8");
    // The whole part of the resolution sits in the upper 16 bits, so 72 is stored as 4718592.
    EXPECT_EQ(record.imageHRes, 72 << 16);
    EXPECT_EQ(record.imageVRes, 72 << 16);
    EXPECT_EQ(record.dirty, 1);
    EXPECT_EQ(record.platformData, &platform);
    EXPECT_EQ(record.HostSupports32BitCoordinates, 1);
    EXPECT_EQ(record.serialNumber, 0);
    EXPECT_EQ(record.handleProcs, nullptr);
    // Both strings are built with an explicit length, so zero bytes are compared instead of ending
    // the text.
    EXPECT_EQ(std::string(record.reserved, sizeof(record.reserved)), std::string(sizeof(record.reserved), '\0'));
}

} // namespace
