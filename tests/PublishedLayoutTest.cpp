// The module in a host that knows the host's records only as the published byte layout of
// this bitness: every member is reached by its offset, never through the project's own
// declaration, so a member the module reads or writes in the wrong place shows here.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ExpectedImage.h"
#include "StandInEnv.h"
#include "TestEnv.h"
#include "Variant.h"

namespace {

// Plays the exporting host against the built module. PublishedHost loads the module, fills a raw
// byte record and a table of block procedures, and sends selectors through the entry procedure.
// While an export runs, the module calls back into AdvanceState, which checks the requested
// rectangle and planes and puts the pixel address and row size into the record. The callbacks find
// their host through one static pointer, so two hosts must not live at once. The exporting tests
// set the image, copy the record, call Prepare and then Start, and compare results, files and
// record bytes with what they expect.
constexpr bool kHost64 = sizeof(void*) == 8;

constexpr size_t At(size_t x86, size_t x64)
{
    return kHost64 ? x64 : x86;
}

// The export record, as the host lays it out.
constexpr size_t kRecordSize = At(1412, 1528);
constexpr size_t kAbortProc = At(4, 8);
constexpr size_t kProgressProc = At(8, 16);
// Two pointers stand before this member, which is why the bitnesses drift apart: 4 + 2 * 4 = 12,
// but 8 + 2 * 8 = 24.
constexpr size_t kMaxData = At(12, 24);
constexpr size_t kImageMode = At(16, 28);
// Two 16-bit numbers, the height first and the width 2 bytes later.
constexpr size_t kImageSize = At(18, 30);
constexpr size_t kDepth = At(22, 34);
constexpr size_t kPlanes = At(24, 36);
constexpr size_t kImageHRes = At(28, 40);
constexpr size_t kImageVRes = At(32, 44);
constexpr size_t kLoPlane = At(812, 824);
constexpr size_t kHiPlane = At(814, 826);
// A pointer must start on a multiple of its own size. After kHiPlane the next free byte is 816 in
// 32 bits, which fits, but 828 in 64 bits, which is padded to 832.
constexpr size_t kData = At(816, 832);
constexpr size_t kRowBytes = At(820, 840);
// A length byte followed by the characters, without a terminating zero being needed.
constexpr size_t kFilename = At(824, 844);
constexpr size_t kDirty = At(1082, 1102);
constexpr size_t kHostSig = At(1092, 1112);
constexpr size_t kPlatformData = At(1148, 1184);
constexpr size_t kHandleProcs = At(1168, 1224);
constexpr size_t kAdvanceState = At(1180, 1248);
constexpr size_t kErrorString = At(1216, 1304);
constexpr size_t kHostSupports32 = At(1256, 1372);
constexpr size_t kPluginUsing32 = At(1260, 1376);
constexpr size_t kImageSize32 = At(1264, 1380);
// Four 32-bit edges in the order top, left, bottom, right. Bottom and right lie just outside the
// rectangle.
constexpr size_t kTheRect32 = At(1272, 1388);

// The handle suite: two 16-bit numbers, then pointer-sized procedures.
constexpr size_t kSuiteSize = At(36, 72);
constexpr size_t kSuiteProc = sizeof(void*);
// The two 16-bit numbers take 4 bytes; in 64 bits another 4 bytes of padding bring the first
// pointer to 8. With eight pointers that gives 4 + 32 = 36 and 8 + 64 = 72 bytes for the suite.
constexpr size_t kSuiteFirstProc = At(4, 8);

// The bytes that the module writes (maxData, the flag, the request) and that the host itself
// fills while serving (data, rowBytes); every other byte must come back as the host left it.
const std::vector<std::pair<size_t, size_t>> kWrittenBytes = {
    {kMaxData, 4}, {kPluginUsing32, 4}, {kTheRect32, 16}, {kLoPlane, 2}, {kHiPlane, 2}, {kData, sizeof(void*)},
    {kRowBytes, 4}};

using EntryProc = void(__cdecl*)(int16_t selector, void* record, intptr_t* data, int16_t* result);

// The numbers do not follow the order of calls: Prepare is 4, yet it comes before Start.
constexpr int16_t kPrepare = 4;
constexpr int16_t kStart = 1;
constexpr int16_t kContinue = 2;
constexpr int16_t kFinish = 3;

// Owns the record, the suite, the loaded module and the served pixels. The record holds addresses
// of other members, so the object must stay where it was constructed and must not be copied to
// make a second host.
class PublishedHost {
public:
    PublishedHost()
    {
        // Set before the module is loaded, so that a callback has a host to work on from the very
        // first call.
        current = this;
        module = LoadLibraryA((BinFolder() + "\\" + LUMIVAST_MODULE_FILE).c_str());
        entry = reinterpret_cast<EntryProc>(reinterpret_cast<void*>(GetProcAddress(module, "PluginMain")));
        FillSuite();
        FillRecord();
    }

    // The block that the module left in data comes from NewBlock, so DisposeBlock is the matching
    // way to free it. This also covers tests that end without Finish.
    ~PublishedHost()
    {
        if (data != 0) {
            DisposeBlock(reinterpret_cast<void*>(data));
        }
        FreeLibrary(module);
        current = nullptr;
    }

    // T decides how many bytes are written, so callers name it: a plain 1 would be deduced as int
    // and overwrite the three bytes after a one-byte member. Copying bytes also avoids reading the
    // array through a pointer of another type. The offset plus the size of T must stay within the
    // record.
    template <typename T> void Put(size_t offset, T value) { std::memcpy(&record[offset], &value, sizeof(T)); }
    template <typename T> T Get(size_t offset) const
    {
        T value;
        std::memcpy(&value, &record[offset], sizeof(T));
        return value;
    }

    // Fills both the 16-bit and the 32-bit size, as the module may read either; a side above 32767
    // does not fit the 16-bit one. Must come before an export, since AdvanceState checks requests
    // against this image. Counters and recorded progress are not reset.
    void SetImage(const SimImage& newImage)
    {
        image = newImage;
        Put<int16_t>(kImageMode, image.mode);
        Put<int16_t>(kDepth, image.depth);
        Put<int16_t>(kPlanes, image.planes);
        Put<int16_t>(kImageSize, static_cast<int16_t>(image.height));
        Put<int16_t>(kImageSize + 2, static_cast<int16_t>(image.width));
        Put<int32_t>(kImageSize32, image.height);
        Put<int32_t>(kImageSize32 + 4, image.width);
    }

    int16_t Call(int16_t selector)
    {
        // A value that no test expects, so a call that never writes its result cannot pass as
        // success.
        int16_t result = 12345;
        entry(selector, record.data(), &data, &result);
        return result;
    }

    // The module uses these bytes as a structure with pointers in it, while an array of bytes
    // alone promises no alignment; hence alignas. The braces zero every member that FillRecord
    // does not set, among them the error string pointer.
    alignas(8) std::array<uint8_t, kRecordSize> record{};
    alignas(8) std::array<uint8_t, kSuiteSize> suite{};
    // Passed by address on every call, so what the module stores here in one call is there for the
    // next.
    intptr_t data = 0;
    HMODULE module = nullptr;
    EntryProc entry = nullptr;
    SimImage image;
    std::vector<std::pair<int32_t, int32_t>> progress;
    int requests = 0;
    // Requests are numbered from 0, so -1 matches none of them.
    int failAtRequest = -1;
    int16_t failCode = 0;
    int cancelAtRequest = -1;
    bool badRequest = false;

private:
    void FillSuite()
    {
        std::memcpy(&suite[0], "\x01\x00\x08\x00", 4); // version 1, 8 procedures
        void* procs[] = {reinterpret_cast<void*>(NewBlock), reinterpret_cast<void*>(DisposeBlock),
                         reinterpret_cast<void*>(BlockSize), reinterpret_cast<void*>(ResizeBlock),
                         reinterpret_cast<void*>(LockBlock), reinterpret_cast<void*>(UnlockBlock)};
        // Only the first six slots are filled; the last two of the eight announced stay null.
        for (size_t i = 0; i < 6; ++i) {
            std::memcpy(&suite[kSuiteFirstProc + i * kSuiteProc], &procs[i], sizeof(void*));
        }
    }

    void FillRecord()
    {
        Put<void*>(kAbortProc, reinterpret_cast<void*>(Abort));
        Put<void*>(kProgressProc, reinterpret_cast<void*>(Progress));
        // Has to lie above 1 << 24, or the export test could not see Prepare lower it.
        Put<int32_t>(kMaxData, 1 << 26);
        Put<int32_t>(kImageHRes, 72 << 16);
        Put<int32_t>(kImageVRes, 72 << 16);
        Put<uint8_t>(kDirty, 1);
        Put<uint32_t>(kHostSig, 0x3842494D); // '8BIM'
        Put<void*>(kPlatformData, &platform);
        Put<void*>(kHandleProcs, suite.data());
        Put<void*>(kAdvanceState, reinterpret_cast<void*>(AdvanceState));
        Put<int32_t>(kHostSupports32, 1);
        const char name[] = "Layout.psd";
        // The length byte is 10 for "Layout.psd"; the terminating zero is neither counted nor
        // copied.
        record[kFilename] = sizeof(name) - 1;
        std::memcpy(&record[kFilename + 1], name, sizeof(name) - 1);
    }

    static void* __cdecl NewBlock(int32_t size)
    {
        // The handle is the address of the vector object, not of its bytes, so it stays valid when
        // ResizeBlock moves the storage. The fill is not zero, so that code relying on cleared
        // memory does not pass by luck.
        return new std::vector<uint8_t>(static_cast<size_t>(size), 0xCD);
    }
    static void __cdecl DisposeBlock(void* handle)
    {
        delete static_cast<std::vector<uint8_t>*>(handle);
    }
    static int32_t __cdecl BlockSize(void* handle)
    {
        return static_cast<int32_t>(static_cast<std::vector<uint8_t>*>(handle)->size());
    }
    static int16_t __cdecl ResizeBlock(void* handle, int32_t size)
    {
        // May move the bytes: an address obtained from LockBlock before this call must not be used
        // after it.
        static_cast<std::vector<uint8_t>*>(handle)->resize(static_cast<size_t>(size));
        return 0;
    }
    static void* __cdecl LockBlock(void* handle, uint8_t)
    {
        return static_cast<std::vector<uint8_t>*>(handle)->data();
    }
    static void __cdecl UnlockBlock(void*) {}

    static uint8_t __cdecl Abort() { return current->requests - 1 == current->cancelAtRequest ? 1 : 0; }
    static void __cdecl Progress(int32_t done, int32_t total) { current->progress.emplace_back(done, total); }

    // Serves one request from the record. A forced failure or a refused rectangle returns before
    // data and rowBytes are touched. Otherwise the pixels are copied into served, whose address
    // stays good only until the next request or the end of the host.
    static int16_t __cdecl AdvanceState()
    {
        PublishedHost& host = *current;
        // Counted before any check, so failed and refused requests take a number too.
        int request = host.requests++;
        if (request == host.failAtRequest) {
            return host.failCode;
        }
        int32_t top = host.Get<int32_t>(kTheRect32), left = host.Get<int32_t>(kTheRect32 + 4);
        int32_t bottom = host.Get<int32_t>(kTheRect32 + 8), right = host.Get<int32_t>(kTheRect32 + 12);
        int16_t lo = host.Get<int16_t>(kLoPlane), hi = host.Get<int16_t>(kHiPlane);
        const SimImage& image = host.image;
        // An edge equal to the image size is allowed, as bottom and right are exclusive, but hi is
        // inclusive and must stay below planes. An all-zero rectangle is refused as empty.
        if (top < 0 || left < 0 || top >= bottom || left >= right || bottom > image.height || right > image.width ||
            lo < 0 || lo > hi || hi >= image.planes) {
            host.badRequest = true;
            return -1;
        }
        size_t sampleBytes = image.depth / 8;
        size_t pixelBytes = (hi - lo + 1) * sampleBytes;
        size_t rowBytes = (right - left) * pixelBytes;
        host.served.assign(rowBytes * (bottom - top), 0);
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                // Samples are interleaved by pixel. In an 8-bit RGB image 7 wide, pixel x = 2, y =
                // 1 starts at (1 * 7 + 2) * 3 = 27. The target counts from the rectangle's own
                // corner and rows are packed without padding: for a band starting at row 1 the
                // same pixel lands at byte 6.
                size_t source = ((static_cast<size_t>(y) * image.width + x) * image.planes + lo) * sampleBytes;
                size_t target = (y - top) * rowBytes + (x - left) * pixelBytes;
                std::memcpy(&host.served[target], &image.samples[source], pixelBytes);
            }
        }
        host.Put<void*>(kData, host.served.data());
        host.Put<int32_t>(kRowBytes, static_cast<int32_t>(rowBytes));
        return 0;
    }

    static PublishedHost* current;
    void* platform[1] = {nullptr}; // the host window: none here
    std::vector<uint8_t> served;
};

PublishedHost* PublishedHost::current = nullptr;

// The bytes of the record that differ from before and are not the module's or the serving's to write.
std::vector<size_t> ForeignChanges(const std::array<uint8_t, kRecordSize>& before,
                                   const std::array<uint8_t, kRecordSize>& after)
{
    std::vector<size_t> changed;
    for (size_t i = 0; i < kRecordSize; ++i) {
        bool allowed = false;
        // Each range excludes its end. In 32 bits maxData covers bytes 12 to 15, so a change at
        // 16, the image mode, is reported. Returning offsets rather than a flag lets a failing
        // test print which bytes changed.
        for (const auto& [offset, size] : kWrittenBytes) {
            allowed = allowed || (i >= offset && i < offset + size);
        }
        if (before[i] != after[i] && !allowed) {
            changed.push_back(i);
        }
    }
    return changed;
}

struct KindCase {
    const char* name;
    int16_t mode;
    int16_t depth;
    int16_t planes;
    const char* extension;
};

class PublishedLayoutExport : public testing::TestWithParam<KindCase> {
protected:
    // The fixture's host is constructed before SetUp runs, so the module is already loaded when
    // the temp folder is chosen.
    void SetUp() override { temp = UseTempFolder(std::string("layout-") + GetParam().name); }
    std::string temp;
    PublishedHost host;
};

TEST_P(PublishedLayoutExport, WritesTheExpectedFileAndOnlyItsOwnMembers)
{
    const KindCase& c = GetParam();
    ASSERT_NE(host.entry, nullptr);
    SimImage image = PatternImage(c.mode, c.depth, c.planes, 7, 3);
    host.SetImage(image);
    host.Put<int32_t>(kPluginUsing32, -1); // all four bytes 0xFF: the flag is written as a 32-bit 1
    auto before = host.record;
    ASSERT_EQ(host.Call(kPrepare), 0);
    EXPECT_EQ(host.Get<int32_t>(kMaxData), 1 << 24); // lowered to the band budget
    EXPECT_EQ(host.Get<int32_t>(kPluginUsing32), 1);
    EXPECT_EQ(ForeignChanges(before, host.record), std::vector<size_t>{});
    EXPECT_EQ(host.Call(kStart), -30901); // the file is complete; this prefix names no application
    EXPECT_EQ(ForeignChanges(before, host.record), std::vector<size_t>{});
    EXPECT_EQ(host.Call(kFinish), 0);
    EXPECT_FALSE(host.badRequest);
    EXPECT_EQ(host.requests, 1); // every row in one band
    EXPECT_EQ(host.Get<int16_t>(kLoPlane), 0);
    // The request spans all planes, extra ones included: 0 to 3 for Rgb8Alpha.
    EXPECT_EQ(host.Get<int16_t>(kHiPlane), c.planes - 1);
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_EQ(host.Get<int32_t>(kTheRect32 + 4 * edge), 0) << edge;
    }
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.progress.empty());
    // Progress carries the index of the row, not the count of finished rows: the last report for 3
    // rows is (2, 3).
    EXPECT_EQ(host.progress.back(), std::make_pair(image.height - 1, image.height));
    std::string file = ReadWholeFile(ImportFolder(temp) + "\\Layout." + c.extension);
    // Compared inside EXPECT_TRUE so that a mismatch prints the size instead of the binary
    // content.
    EXPECT_TRUE(file == ExpectedFile(image)) << file.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(EveryAcceptedKind, PublishedLayoutExport, testing::Values(
    KindCase{"Gray8", 1, 8, 1, "ppm"},
    KindCase{"Gray8Alpha", 1, 8, 2, "ppm"},
    KindCase{"Gray16", 10, 16, 1, "ppm"},
    KindCase{"Gray32", 17, 32, 1, "pfm"},
    KindCase{"Rgb8", 3, 8, 3, "ppm"},
    KindCase{"Rgb8Alpha", 3, 8, 4, "ppm"},
    KindCase{"Rgb16", 11, 16, 3, "ppm"},
    KindCase{"Rgb32", 16, 32, 3, "pfm"}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// A host that lacks something, refuses something or is cancelled, as the published record says it.
struct FaultCase {
    const char* name;
    // Judged as a whole 32-bit number: 1 is accepted, while 0x100 and 0x101 are refused like 0.
    // Testing only the low byte, or only for nonzero, would let one of them through.
    int32_t hostSupports32;
    int16_t mode;
    int requestFails; // the request (0-based) at which advanceState fails with -4242
    // With 1, Abort reports a cancel once the second request has been made.
    int requestCancelled;
    int16_t prepareResult;
    // Not looked at when prepareResult is nonzero, as the test ends after the refusal.
    int16_t startResult;
};

class PublishedLayoutFault : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { UseTempFolder(std::string("layout-fault-") + GetParam().name); }
    PublishedHost host;
};

TEST_P(PublishedLayoutFault, GivesTheDocumentedResult)
{
    const FaultCase& c = GetParam();
    // 5 by 4 pixels: an RGB row is 5 * 3 = 15 bytes, which is exactly the maxData set below, so
    // the four rows become requests 0 to 3 and a failure at 3 hits the last row.
    host.SetImage(PatternImage(c.mode, 8, c.mode == 3 ? 3 : 4, 5, 4));
    host.Put<int32_t>(kHostSupports32, c.hostSupports32);
    host.Put<int32_t>(kMaxData, 15); // one row of RGB per request
    host.failAtRequest = c.requestFails;
    host.failCode = -4242;
    host.cancelAtRequest = c.requestCancelled;
    auto before = host.record;
    EXPECT_EQ(host.Call(kPrepare), c.prepareResult);
    if (c.prepareResult != 0) {
        EXPECT_EQ(host.record, before); // a refused Prepare leaves the whole record alone
        return;
    }
    EXPECT_EQ(host.Call(kStart), c.startResult);
    EXPECT_EQ(ForeignChanges(before, host.record), std::vector<size_t>{});
    EXPECT_EQ(host.Get<int32_t>(kTheRect32 + 8), 0);
    EXPECT_EQ(host.Get<int32_t>(kTheRect32 + 12), 0);
    // Finish must succeed even after a Start that failed or was cancelled.
    EXPECT_EQ(host.Call(kFinish), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishedLayoutFault, testing::Values(
    FaultCase{"No32BitCoordinates", 0, 3, -1, -1, -50, 0},
    FaultCase{"CoordinatesLowByteZero", 0x100, 3, -1, -1, -50, 0},
    FaultCase{"CoordinatesLowByteOne", 0x101, 3, -1, -1, -50, 0},
    FaultCase{"CmykRefused", 1, 4, -1, -1, -30201, 0},
    FaultCase{"CancelAtSecondRow", 1, 3, -1, 1, 0, -128},
    FaultCase{"HostErrorAtFirstRow", 1, 3, 0, -1, 0, -4242},
    FaultCase{"HostErrorAtLastRow", 1, 3, 3, -1, 0, -4242}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(PublishedLayout, ContinueIsRefusedAndClearsTheRequest)
{
    UseTempFolder("layout-continue");
    PublishedHost host;
    host.SetImage(PatternImage(3, 8, 3, 2, 2));
    for (int edge = 0; edge < 4; ++edge) {
        // Edges 1 to 4 rather than the initial zeros, so that the clearing can be seen. Prepare is
        // not called, so Continue also meets a data value of 0.
        host.Put<int32_t>(kTheRect32 + 4 * edge, edge + 1);
    }
    auto before = host.record;
    EXPECT_EQ(host.Call(kContinue), -50);
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_EQ(host.Get<int32_t>(kTheRect32 + 4 * edge), 0) << edge;
    }
    EXPECT_EQ(ForeignChanges(before, host.record), std::vector<size_t>{});
}

// The host's text buffer where the published record points to it: the module's message goes
// there, and the record itself keeps every byte that is not the module's to write.
TEST(PublishedLayout, MessagesGoIntoTheBufferThatErrorStringNames)
{
    std::string temp = UseTempFolder("layout-message");
    PublishedHost host;
    std::array<unsigned char, 512> text;
    text.fill(0xFF);
    host.Put<void*>(kErrorString, text.data());
    // The first byte is the length. The buffer is unsigned so that lengths above 127, which the
    // messages here reach, do not turn negative. Captured by reference, so each call reads the
    // current text.
    auto message = [&] { return std::string(reinterpret_cast<const char*>(text.data() + 1), text[0]); };

    host.SetImage(PatternImage(4, 8, 4, 2, 2)); // CMYK
    auto before = host.record;
    // With a text buffer in place the refusal returns -30904; without one, the CmykRefused case
    // gets -30201 for the same mode.
    EXPECT_EQ(host.Call(kPrepare), -30904);
    EXPECT_EQ(message(), LUMIVAST_PRODUCT " cannot export this image: it is CMYK, 8 bits per channel. Convert it to "
                         "Grayscale or RGB Color with 8, 16 or 32 bits per channel (Image > Mode) and export again.");
    EXPECT_EQ(host.record, before);

    // Wiped so that the first message cannot be taken for the second one, and so that the bytes
    // behind the new text can be checked.
    text.fill(0xFF);
    host.SetImage(PatternImage(3, 8, 3, 2, 2));
    ASSERT_EQ(host.Call(kPrepare), 0);
    // Copied anew, since SetImage has changed the mode and planes and the older copy would report
    // them as foreign changes.
    before = host.record;
    EXPECT_EQ(host.Call(kStart), -30904); // this prefix names no application
    EXPECT_EQ(message(), LUMIVAST_PRODUCT " was not found: " + ProfileFolder() + "\\" LUMIVAST_PRODUCT
                         "\\Plugin.ini does not exist. Install " LUMIVAST_PRODUCT " again. The exported image is " +
                         ImportFolder(temp) + "\\Layout.ppm.");
    EXPECT_EQ(ForeignChanges(before, host.record), std::vector<size_t>{});
    // Starts right behind the last character: not even a terminating zero may be written there.
    for (size_t i = 1 + text[0]; i < text.size(); ++i) {
        ASSERT_EQ(text[i], 0xFF) << i;
    }
}

} // namespace
