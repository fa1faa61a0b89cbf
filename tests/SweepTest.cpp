// Sweeps of host records through the built module: every image mode, depth and plane count
// at a small size, the edge sizes of every accepted kind, and document names of every byte.
// Each record either exports exactly or ends with the result the rules give; the expectations
// come from the tables below, never from the module's own classification or naming code.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "HostState.h"
#include "RequestCheck.h"
#include "SimHost.h"
#include "TestEnv.h"

namespace {

constexpr char kDocumentName[] = "Sunset.psd";
constexpr int32_t kMaxPlanes = 30000; // more planes than this leave no room for one pixel

// The image modes that can be exported, with the colour they stand for and the fewest planes.
struct ModeRow {
    int16_t mode;
    bool rgb;
    int16_t minimumPlanes;
};
const ModeRow kModeTable[] = {{3, true, 3}, {11, true, 3}, {16, true, 3}, {1, false, 1}, {10, false, 1}, {17, false, 1}};

const ModeRow* FindMode(int16_t mode)
{
    for (const ModeRow& row : kModeTable) {
        if (row.mode == mode) {
            return &row;
        }
    }
    return nullptr;
}

// True when the record describes an image that Prepare accepts: a listed mode with enough
// planes and 8, 16 or 32 bits per sample, whatever the mode says about its width.
bool Accepted(int16_t mode, int16_t depth, int16_t planes)
{
    const ModeRow* row = FindMode(mode);
    return row != nullptr && planes >= row->minimumPlanes && (depth == 8 || depth == 16 || depth == 32);
}

// Pixels of one chunk: what fits both 30000 input samples and 10000 output pixels.
int32_t Capacity(int16_t planes)
{
    int32_t perPixel = planes > 3 ? planes : 3;
    return std::min<int32_t>(10000, 30000 / perPixel);
}

const char* Extension(int16_t depth)
{
    return depth == 32 ? "pfm" : "ppm";
}

std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

class Sweep : public testing::Test {
protected:
    void SetUp() override
    {
        temp = UseTempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        host.SetDocumentName(kDocumentName);
    }

    std::string Import() const { return ImportFolder(temp); }

    // Nothing beside the import folder, and in it at most the one file named.
    void ExpectOnlyFile(const std::string& name)
    {
        EXPECT_EQ(ListFolder(temp), std::vector<std::string>{"LumivastImport"});
        std::vector<std::string> expected;
        if (!name.empty()) {
            expected.push_back(name);
        }
        EXPECT_EQ(ListFolder(Import()), expected);
    }

    // Prepare and Start of one record, against the result and the file the rules give; each
    // comes after the hand-off window of the one before, whose file the purge then deletes.
    void ExportRecordOf(const SimImage& image)
    {
        AgePastHandOffWindow(Import());
        host.SetImage(image);
        host.requests.clear();
        host.progress.clear();
        host.badRequest = false;
        host.record.PluginUsing32BitCoordinates = 0;
        host.record.maxData = 1000000;
        bool accepted = Accepted(image.mode, image.depth, image.planes);
        int16_t prepared = host.Call(kSelectorPrepare);
        EXPECT_EQ(prepared, accepted ? kResultOk : kResultBadMode);
        EXPECT_EQ(host.record.maxData, 1000000); // below the band budget: kept

        EXPECT_EQ(host.record.PluginUsing32BitCoordinates, accepted ? 1 : 0);
        // Start follows a refusal too, as from a host that ignored it: a refused image has no output format.
        int16_t started = host.Call(kSelectorStart);
        ExpectCleanState(host);
        EXPECT_FALSE(host.badRequest);
        if (!accepted) {
            EXPECT_EQ(started, kResultParam);
            EXPECT_TRUE(host.requests.empty());
            ExpectOnlyFile("");
            return;
        }
        if (image.planes > kMaxPlanes || image.width <= 0 || image.height <= 0) {
            EXPECT_EQ(started, kResultParam);
            ExpectOnlyFile(""); // opened, and deleted again
            EXPECT_TRUE(host.requests.empty());
            return;
        }
        std::string name = std::string("Sunset.") + Extension(image.depth);
        ExpectOnlyFile(name);
        std::string file = ReadWholeFile(Import() + "\\" + name);
        EXPECT_EQ(started, kResultLaunch); // complete; no Lumivast settings in this prefix
        std::string expected = ExpectedFile(image);
        EXPECT_EQ(file.size(), expected.size());
        EXPECT_TRUE(file == expected);
        int32_t bandRows = RowsWithin(host.record.maxData, image);
        ExpectBands(host, bandRows == 0 ? 0 : std::min(bandRows, image.height));
        EXPECT_EQ(host.progress.size(), static_cast<size_t>(image.height));
    }

    std::string temp;
    SimHost host;
};

TEST_F(Sweep, EveryModeDepthAndPlaneCount)
{
    const int16_t depths[] = {0, 1, 8, 16, 24, 32};
    const int16_t planeCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 255, 30000, 30001, 32767};
    int records = 0;
    for (int16_t mode = 0; mode <= 20; ++mode) {
        for (int16_t depth : depths) {
            for (int16_t planes : planeCounts) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " depth " << depth << " planes " << planes);
                bool sampled = depth == 8 || depth == 16 || depth == 32;
                ExportRecordOf(sampled ? PatternImage(mode, depth, planes, 3, 2) : SimImage::Make(mode, depth, planes, 3, 2));
                ++records;
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
    std::printf("swept %d records of mode, depth and planes\n", records);
    RecordProperty("records", records);
}

TEST_F(Sweep, EdgeSizesOfEveryAcceptedKind)
{
    struct Kind {
        int16_t mode;
        int16_t depth;
        int16_t planes;
    };
    const Kind kinds[] = {{3, 8, 3},   {3, 8, 4},   {3, 8, 6},   {11, 16, 3}, {11, 16, 4}, {11, 16, 6},
                          {16, 32, 3}, {16, 32, 4}, {16, 32, 6}, {1, 8, 1},   {1, 8, 2},   {10, 16, 1},
                          {10, 16, 2}, {17, 32, 1}, {17, 32, 2}};
    int records = 0;
    for (const Kind& kind : kinds) {
        int32_t beyond = Capacity(kind.planes) + 1;
        for (int32_t width : {0, 1, beyond}) {
            for (int32_t height : {0, 1, beyond}) {
                if (width == beyond && height == beyond) {
                    continue; // one long side at a time keeps the image small
                }
                SCOPED_TRACE(testing::Message() << "mode " << kind.mode << " depth " << kind.depth << " planes "
                                                << kind.planes << ", " << width << " by " << height);
                ExportRecordOf(PatternImage(kind.mode, kind.depth, kind.planes, width, height));
                ++records;
            }
        }
    }
    std::printf("swept %d records of edge sizes\n", records);
    RecordProperty("records", records);
}

TEST_F(Sweep, RowBytesOneShortOfTheChunkOfEveryAcceptedKind)
{
    int records = 0;
    for (const ModeRow& row : kModeTable) {
        for (int16_t depth : {8, 16, 32}) {
            for (int16_t planes : {row.minimumPlanes, static_cast<int16_t>(row.minimumPlanes + 1)}) {
                SCOPED_TRACE(testing::Message() << "mode " << row.mode << " depth " << depth << " planes " << planes);
                int32_t width = Capacity(planes) + 1;
                host.SetImage(PatternImage(row.mode, depth, planes, width, 2));
                host.requests.clear();
                host.progress.clear();
                host.overrideRowBytes = true;
                host.forcedRowBytes = Capacity(planes) * planes * (depth / 8) - 1;
                EXPECT_EQ(host.Call(kSelectorPrepare), kResultOk);
                EXPECT_EQ(host.Call(kSelectorStart), kResultParam);
                ExpectCleanState(host);
                EXPECT_EQ(host.requests.size(), 1u);
                EXPECT_EQ(host.progress.size(), 2u); // one band of both rows
                ExpectOnlyFile(""); // the header was written, and the file deleted again
                ++records;
            }
        }
    }
    host.overrideRowBytes = false;
    std::printf("swept %d records with a short row byte count\n", records);
    RecordProperty("records", records);
}

// The file name the naming rules give for the name bytes of the record: up to the first zero,
// after the last backslash, without the last extension, every byte outside the letters,
// digits and "+-()_" as an underscore; empty when nothing is left.
std::string NameFromRecord(const unsigned char* filename)
{
    std::string name;
    for (int i = 1; i <= filename[0] && filename[i] != 0; ++i) {
        name += static_cast<char>(filename[i]);
    }
    size_t backslash = name.rfind('\\');
    if (backslash != std::string::npos) {
        name = name.substr(backslash + 1);
    }
    size_t stop = name.rfind('.');
    if (stop != std::string::npos) {
        name = name.substr(0, stop);
    }
    for (char& c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        bool kept = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '+' ||
                    u == '-' || u == '(' || u == ')' || u == '_';
        c = kept ? c : '_';
    }
    return name.empty() ? name : name + ".ppm";
}

// 255 name bytes: every value from 1 to 255 once, starting at first and wrapping round.
std::string EveryByteFrom(int first)
{
    std::string bytes;
    for (int i = 0; i < 255; ++i) {
        bytes += static_cast<char>((first - 1 + i) % 255 + 1);
    }
    return bytes;
}

TEST_F(Sweep, DocumentNamesOfEveryByte)
{
    std::string descending;
    for (int value = 255; value >= 1; --value) {
        descending += static_cast<char>(value);
    }
    struct NameCase {
        const char* what;
        std::string bytes;
        bool garbageAfterLength; // the bytes stand after a length of 0
    };
    const NameCase cases[] = {
        {"empty", "", false},
        {"length 0 with characters after it", "Sunset.psd", true},
        {"every byte ascending", EveryByteFrom(1), false},
        {"every byte descending", descending, false},
        {"every byte, the backslash last", EveryByteFrom(93), false},
        {"every byte, the full stop last", EveryByteFrom(47), false},
        {"every byte, a letter last", EveryByteFrom(123), false},
        {"a zero in the middle", std::string("Sunset.psd") + '\0' + std::string(244, 'x'), false},
        {"a zero first", std::string(1, '\0') + std::string(254, 'x'), false},
    };
    int records = 0;
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.SetDocumentName(c.garbageAfterLength ? "" : c.bytes);
        if (c.garbageAfterLength) {
            std::memcpy(host.record.filename + 1, c.bytes.data(), c.bytes.size());
        }
        unsigned char before[sizeof(host.record.filename)];
        std::memcpy(before, host.record.filename, sizeof(before));
        CreateDirectoryA(Import().c_str(), nullptr);
        WriteWholeFile(Import() + "\\Left_from_before.ppm", OwnImageBytes());
        AgePastHandOffWindow(Import());
        EXPECT_EQ(host.Call(kSelectorPrepare), kResultOk);
        int16_t started = host.Call(kSelectorStart);
        ExpectCleanState(host);
        EXPECT_EQ(std::memcmp(before, host.record.filename, sizeof(before)), 0); // only read
        std::string name = NameFromRecord(host.record.filename);
        if (name.empty()) {
            EXPECT_EQ(started, kResultParam);
            EXPECT_EQ(host.Context()->outputPath[0], '\0');
            ExpectOnlyFile(""); // the purge came first
        } else {
            // A path too long for 259 characters loses the end of its base name, not its extension.
            std::string path = Import() + "\\" + name;
            if (path.size() > 259) {
                path.erase(path.size() - 4 - (path.size() - 259), path.size() - 259);
            }
            ASSERT_EQ(path.substr(path.size() - 4), ".ppm");
            EXPECT_EQ(started, kResultLaunch);
            EXPECT_STREQ(host.Context()->outputPath, path.c_str());
            ExpectOnlyFile(path.substr(Import().size() + 1));
            EXPECT_TRUE(ReadWholeFile(path) == ExpectedFile(host.image));
        }
        ++records;
    }
    std::printf("swept %d document names\n", records);
    RecordProperty("records", records);
}

} // namespace
