// Output naming at the edges of the record's name field and of the path limit.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "entry/ExportContext.h"
#include "handoff/OutputName.h"
#include "support/CodePages.h"

namespace {

const CodePage kSingleByte = SingleByteCodePage();

constexpr size_t kFieldSize = sizeof(ExportRecord::filename);

// The name field alone in a heap block of its exact size: a read past its 256 bytes is reported.
std::unique_ptr<unsigned char[]> Field(unsigned char lengthByte, const std::string& characters)
{
    auto field = std::make_unique<unsigned char[]>(kFieldSize);
    field[0] = lengthByte;
    std::memcpy(field.get() + 1, characters.data(), std::min(characters.size(), kFieldSize - 1));
    return field;
}

struct FitCase {
    size_t folderLength;
    size_t baseLength;
    size_t fittedBase; // 0: refused
};

} // namespace

TEST(OutputNameBounds, FieldIsReadToItsLastByteAndNoFurther)
{
    auto full = Field(255, std::string(254, 'a') + "z");
    EXPECT_EQ(std::string(254, 'a') + "z.ppm", OutputFileName(full.get(), kOutputPPM, kSingleByte));

    // The length byte counts characters; a zero among them ends the name, bytes of 128 and up
    // are one underscore each.
    auto mixed = Field(255, std::string("\xC3\x9F\xFF" "b") + std::string(1, '\0') + "hidden");
    EXPECT_EQ("___b.pfm", OutputFileName(mixed.get(), kOutputPFM, kSingleByte));
    auto shorter = Field(3, "abcdef");
    EXPECT_EQ("abc.ppm", OutputFileName(shorter.get(), kOutputPPM, kSingleByte));
    auto empty = Field(0, "abc");
    EXPECT_EQ("", OutputFileName(empty.get(), kOutputPPM, kSingleByte));
}

TEST(OutputNameBounds, OnlyTheTwoOutputFormatsGiveAName)
{
    auto field = Field(6, "Sunset");
    for (OutputFormat format : {0, 3, -1, 256, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ("", OutputFileName(field.get(), format, kSingleByte)) << format;
    }
}

TEST(OutputNameBounds, PathLimitCutsTheBaseOrRefuses)
{
    // The folder, its backslash, the base and ".ppm" must fit in 259 characters.
    const std::vector<FitCase> cases = {
        {0, 255, 255},   // no folder: the name alone, 259 characters
        {1, 255, 253},
        {250, 10, 4},
        {253, 10, 1},    // exactly one character of the base is left
        {254, 10, 0},
        {258, 255, 0},
        {600, 1, 0},
    };
    for (const FitCase& c : cases) {
        PathString folder(c.folderLength, 'f');
        PathString name = PathString(c.baseLength, 'b') + ".ppm";
        bool fitted = FitToPathLimit(folder, name, kSingleByte);
        EXPECT_EQ(c.fittedBase != 0, fitted) << c.folderLength << " / " << c.baseLength;
        if (fitted) {
            EXPECT_EQ(PathString(c.fittedBase, 'b') + ".ppm", name) << c.folderLength;
            EXPECT_LE(JoinPath(folder, name, kSingleByte).size(), kPathBufferSize - 1);
        }
    }
}

// No caller makes such a name, but the fitting holds for any: one that fits stays as it is, and
// one without a base to cut is refused, unchanged.
TEST(OutputNameBounds, NameShorterThanItsExtensionIsKeptOrRefused)
{
    for (const PathString& shortName : {PathString(""), PathString("p"), PathString("ppm"), PathString(".ppm")}) {
        // The folder and its backslash take all the room the name leaves, then one more.
        for (size_t folderLength : std::vector<size_t>{0, 258 - shortName.size(), 259 - shortName.size(), 300}) {
            PathString folder(folderLength, 'f');
            PathString name = shortName;
            bool fits = JoinPath(folder, shortName, kSingleByte).size() <= kPathBufferSize - 1;
            EXPECT_EQ(fits, FitToPathLimit(folder, name, kSingleByte)) << '"' << shortName << "\" after " << folderLength;
            EXPECT_EQ(shortName, name);
        }
    }
}

TEST(OutputNameBounds, BaseIsNeverCutToADeviceName)
{
    struct DeviceCut {
        const char* name;
        size_t room; // characters of the base that fit beside the folder
        const char* fitted;
    };
    const std::vector<DeviceCut> cases = {
        {"CONSOLE.ppm", 3, "CO.ppm"},
        {"auxiliary.pfm", 3, "au.pfm"},
        {"COM12.ppm", 4, "COM.ppm"},
        {"lpt90.ppm", 4, "lpt.ppm"},
        {"COM12.ppm", 3, "COM.ppm"},
        {"_NUL.ppm", 3, "_NU.ppm"},
        {"NULL.ppm", 3, "NU.ppm"},
        {"CONSOLE.ppm", 4, "CONS.ppm"},
    };
    for (const DeviceCut& c : cases) {
        PathString folder(kPathBufferSize - 1 - 1 - 4 - c.room, 'f');
        PathString name = c.name;
        ASSERT_TRUE(FitToPathLimit(folder, name, kSingleByte)) << c.name << " with room for " << c.room;
        EXPECT_EQ(c.fitted, name) << c.name << " with room for " << c.room;
    }
}

// The number goes before the extension; a path at the limit gives up characters of its base for
// it, never the number, and a folder ending in a double-byte character whose second byte is
// 0x5C keeps its separator.
TEST(OutputNameBounds, NumberedPathKeepsItsNumberWithinTheLimit)
{
    struct NumberCase {
        PathString path;
        unsigned number;
        CodePage codePage;
        const char* numbered; // nullptr: refused
    };
    const PathString atLimit = PathString(259 - 1 - 10, 'f'); // with "\Sunset.ppm": 259 characters
    const std::vector<NumberCase> cases = {
        {"C:\\Temp\\LumivastImport\\Sunset.ppm", 2, kSingleByte, "C:\\Temp\\LumivastImport\\Sunset-2.ppm"},
        {"C:\\Temp\\LumivastImport\\Sunset.pfm", 10, kSingleByte, "C:\\Temp\\LumivastImport\\Sunset-10.pfm"},
        {"C:\\Temp\\LumivastImport\\Sunset-2.ppm", 3, kSingleByte, "C:\\Temp\\LumivastImport\\Sunset-2-3.ppm"},
        {PathString(259 - 1 - 5, 'f') + "\\S.ppm", 2, kSingleByte, nullptr},
        {"C:\\\x95\x5C\\Sunset.ppm", 2, CodePage932(), "C:\\\x95\x5C\\Sunset-2.ppm"},
        {"C:\\\xA5\x5C\\CONSOLE.ppm", 2, CodePage950(), "C:\\\xA5\x5C\\CONSOLE-2.ppm"},
    };
    for (const NumberCase& c : cases) {
        PathString numbered = "untouched";
        bool made = NumberedOutputPath(c.path, c.number, numbered, c.codePage);
        EXPECT_EQ(c.numbered != nullptr, made) << c.path;
        EXPECT_EQ(c.numbered != nullptr ? c.numbered : "untouched", numbered) << c.path;
    }
    PathString cut;
    ASSERT_TRUE(NumberedOutputPath(atLimit + "\\Sunset.ppm", 2, cut, kSingleByte));
    EXPECT_EQ(atLimit + "\\Suns-2.ppm", cut);
    ASSERT_TRUE(NumberedOutputPath(atLimit + "\\CONSOLE.ppm", 12, cut, kSingleByte));
    EXPECT_EQ(atLimit + "\\CON-12.ppm", cut); // not a device's name: the number follows
}
