// The whole export through the built module and the simulated host: the file byte for byte,
// the bands the host is asked for, progress and cancel, the writer's thread, the host-version warning box, real
// file-system failures, and the state that every path of Start leaves behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "BoxWatcher.h"
#include "ExpectedImage.h"
#include "FaultEnv.h"
#include "HostState.h"
#include "RequestCheck.h"
#include "SimHost.h"
#include "TestEnv.h"

namespace {

// The code the simulated host returns for a failed request; Start must give back this very number.
constexpr int16_t kAdvanceStateError = -4242;
constexpr char kDocumentName[] = "Sunset.psd";

// Compares in the record's order: top, left, bottom, right. Bottom and right lie one past the
// area, so row 4 of a 10-pixel image is 4, 0, 5, 10.
bool RectIs(const HostRect32& rect, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    return rect.top == top && rect.left == left && rect.bottom == bottom && rect.right == right;
}

class Export : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, which keeps the files of different tests
        // apart.
        temp = UseTempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        host.SetDocumentName(kDocumentName);
    }

    std::string OutputPath(const char* extension) const { return ImportFolder(temp) + "\\Sunset." + extension; }

    // An export that did not finish deleted what it had begun to write.
    void ExpectNothingLeft() const { EXPECT_EQ(FileNamesIn(ImportFolder(temp)), std::vector<std::string>{}); }

    // Start once more; each export comes after the hand-off window of the one before, so that it
    // replaces that one's file.
    int16_t StartAgain()
    {
        AgePastHandOffWindow(ImportFolder(temp));
        return host.Call(kSelectorStart);
    }

    // Prepare must accept the image; Start's result.
    int16_t Start()
    {
        EXPECT_EQ(host.Call(kSelectorPrepare), 0);
        int16_t result = StartAgain();
        // Finish is called after a failed Start as well and must still return 0.
        EXPECT_EQ(host.Call(kSelectorFinish), 0);
        return result;
    }

    // Requests of at most bytes each, from Prepare on.
    void OfferMaxData(int32_t bytes) { host.record.maxData = bytes; }

    void ExpectProgressRows(int32_t rows, int32_t height)
    {
        ASSERT_EQ(host.progress.size(), static_cast<size_t>(rows));
        for (int32_t r = 0; r < rows; ++r) {
            // Each report pairs the zero-based row with the full height, so a complete export ends
            // at height - 1. An export that is cut short reports fewer rows, but against the same
            // height.
            EXPECT_EQ(host.progress[r], std::make_pair(r, height)) << r;
        }
    }

    // A complete export of the image: the file is exactly what the tables give.
    void ExpectCompleteExport(const SimImage& image, const char* extension)
    {
        host.SetImage(image);
        EXPECT_EQ(Start(), kResultLaunch); // no Lumivast settings in this prefix
        ExpectCleanState(host);
        std::string file = ReadWholeFile(OutputPath(extension));
        std::string expected = ExpectedFile(image);
        ASSERT_EQ(file.size(), expected.size());
        EXPECT_TRUE(file == expected);
        ExpectProgressRows(image.height, image.height);
        EXPECT_FALSE(host.badRequest);
        ExpectBands(host, std::min(RowsWithin(host.record.maxData, image), image.height));
    }

    std::string temp;
    SimHost host;
};

TEST_F(Export, Rgb8Of3By2GivesExactly49Bytes)
{
    SimImage image = SimImage::Make(kModeRGB, 8, 3, 3, 2);
    const uint8_t values[2][3][3] = {{{255, 128, 0}, {1, 2, 3}, {10, 20, 30}}, {{0, 0, 0}, {254, 127, 64}, {9, 99, 199}}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int p = 0; p < 3; ++p) {
                image.Set<uint8_t>(x, y, p, values[y][x][p]);
            }
        }
    }
    host.SetImage(image);
    EXPECT_EQ(Start(), kResultLaunch);
    ExpectCleanState(host);
    std::string file = ReadWholeFile(OutputPath("ppm"));
    ASSERT_EQ(file.size(), 49u);
    EXPECT_EQ(Hex(file.substr(0, 13)), "50 36 0A 33 0A 32 0A 36 35 35 33 35 0A");
    std::string samples;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int p = 0; p < 3; ++p) {
                samples += static_cast<char>(values[y][x][p]);
                samples += static_cast<char>(values[y][x][p]);
            }
        }
    }
    EXPECT_EQ(Hex(file.substr(13)), Hex(samples));
    EXPECT_EQ(Hex(file.substr(13, 6)), "FF FF 80 80 00 00");
    ASSERT_EQ(host.requests.size(), 1u); // both rows in one band
    ExpectBands(host, 2);
    ExpectProgressRows(2, 2);
    EXPECT_TRUE(FileIsClosed(OutputPath("ppm")));
}

TEST_F(Export, Float1920By1080IsAPfmWithTheTopRowFirst)
{
    SimImage image = PatternImage(kModeRGB96, 32, 3, 1920, 1080);
    image.Set<float>(0, 0, 0, 1.5f);
    image.Set<float>(0, 0, 1, -0.25f);
    image.Set<float>(0, 0, 2, 1000.0f);
    image.Set<float>(1919, 1079, 0, std::numeric_limits<float>::infinity());
    image.Set<float>(1919, 1079, 1, -std::numeric_limits<float>::infinity());
    image.Set<float>(1919, 1079, 2, std::numeric_limits<float>::quiet_NaN());
    host.SetImage(image);
    EXPECT_EQ(Start(), kResultLaunch);
    ExpectCleanState(host);
    std::string file = ReadWholeFile(OutputPath("pfm"));
    ASSERT_EQ(file.size(), 21u + 1920u * 1080u * 12u);
    EXPECT_EQ(Hex(file.substr(0, 21)), "50 46 0A 31 39 32 30 0A 31 30 38 30 0A 2D 31 2E 30 30 30 30 0A");
    // Three planes of floats: the pixel data are the host's samples, top row first, unchanged.
    EXPECT_TRUE(std::memcmp(file.data() + 21, image.samples.data(), image.samples.size()) == 0);
    float first[3];
    std::memcpy(first, file.data() + 21, sizeof(first));
    EXPECT_EQ(first[0], 1.5f);
    EXPECT_EQ(first[1], -0.25f);
    EXPECT_EQ(first[2], 1000.0f);
    float last[3];
    std::memcpy(last, file.data() + file.size() - sizeof(last), sizeof(last));
    EXPECT_TRUE(std::isinf(last[0]) && last[0] > 0);
    EXPECT_TRUE(std::isinf(last[1]) && last[1] < 0);
    EXPECT_TRUE(std::isnan(last[2]));
    // 43 rows of 23040 bytes fit the host's 1000000.
    EXPECT_EQ(host.requests.size(), 26u);
    ExpectBands(host, 43);
    ExpectProgressRows(1080, 1080);
}

TEST_F(Export, SixteenBitSamplesFollowTheConversionTable)
{
    SimImage image = SimImage::Make(kModeRGB48, 16, 3, 3, 1);
    const uint16_t values[9] = {0, 2, 16384, 32768, 40000, 1, 32767, 65535, 12345};
    for (int i = 0; i < 9; ++i) {
        // Nine values fill three pixels, with i / 3 as the column and i % 3 as the plane.
        image.Set<uint16_t>(i / 3, 0, i % 3, values[i]);
    }
    host.SetImage(image);
    EXPECT_EQ(Start(), kResultLaunch);
    ExpectCleanState(host);
    std::string file = ReadWholeFile(OutputPath("ppm"));
    ASSERT_EQ(file.size(), 13u + 18u);
    EXPECT_EQ(file.substr(0, 13), "P6\n3\n1\n65535\n");
    // Traced through the table: 2 gives 3, 16384 gives 7FFF, 32767 gives FFFD, and 12345 * 65535 /
    // 32768 is cut to 24689, which is 6071. From 32768 up it is FFFF.
    EXPECT_EQ(Hex(file.substr(13)), "00 00 00 03 7F FF FF FF FF FF 00 01 FF FD FF FF 60 71");
}

TEST_F(Export, EveryKindGivesTheSamplesOfTheTables)
{
    struct Kind {
        int16_t mode;
        int16_t depth;
        int16_t planes;
        const char* extension;
    };
    for (Kind kind : {Kind{kModeRGB, 8, 3, "ppm"}, Kind{kModeRGB48, 16, 3, "ppm"}, Kind{kModeRGB96, 32, 3, "pfm"},
                      Kind{kModeGrayScale, 8, 1, "ppm"}, Kind{kModeGray16, 16, 1, "ppm"},
                      Kind{kModeGray32, 32, 1, "pfm"}}) {
        SCOPED_TRACE(testing::Message() << "mode " << kind.mode << " depth " << kind.depth);
        host.requests.clear();
        host.progress.clear();
        ExpectCompleteExport(PatternImage(kind.mode, kind.depth, kind.planes, 37, 5), kind.extension);
    }
}

TEST_F(Export, TransparencyIsDropped)
{
    struct Kind {
        int16_t mode;
        int16_t depth;
        int16_t planes;
        const char* extension;
    };
    for (Kind kind : {Kind{kModeRGB, 8, 4, "ppm"}, Kind{kModeRGB48, 16, 4, "ppm"}, Kind{kModeRGB96, 32, 4, "pfm"},
                      Kind{kModeGrayScale, 8, 2, "ppm"}, Kind{kModeGray16, 16, 2, "ppm"},
                      Kind{kModeGray32, 32, 2, "pfm"}, Kind{kModeRGB, 8, 5, "ppm"}}) {
        SCOPED_TRACE(testing::Message() << "mode " << kind.mode << " depth " << kind.depth << " planes " << kind.planes);
        host.requests.clear();
        host.progress.clear();
        // Every plane is requested, extra ones included.
        ExpectCompleteExport(PatternImage(kind.mode, kind.depth, kind.planes, 11, 3), kind.extension);
    }
    // Gray 10 with alpha 200: three samples 0A 0A, and the alpha value nowhere.
    SimImage gray = SimImage::Make(kModeGrayScale, 8, 2, 1, 1);
    gray.Set<uint8_t>(0, 0, 0, 10);
    gray.Set<uint8_t>(0, 0, 1, 200);
    host.SetImage(gray);
    EXPECT_EQ(Start(), kResultLaunch);
    std::string file = ReadWholeFile(OutputPath("ppm"));
    EXPECT_EQ(file, std::string("P6\n1\n1\n65535\n") + "\x0A\x0A\x0A\x0A\x0A\x0A");
}

// A row that needs more than the host allows comes in pieces of as many pixels as fit.
TEST_F(Export, RowsWiderThanMaxDataComeInPiecesThatFit)
{
    struct Case {
        int16_t mode;
        int16_t depth;
        int16_t planes;
        int32_t width;
        std::vector<int32_t> pieces;
    };
    for (const Case& c : {Case{kModeRGB, 8, 3, 25000, {10000, 10000, 5000}}, Case{kModeRGB, 8, 4, 7501, {7500, 1}},
                          Case{kModeRGB48, 16, 3, 8000, {5000, 3000}}, Case{kModeRGB, 8, 3, 10000, {10000}}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " planes " << c.planes << " width " << c.width);
        SimImage image = PatternImage(c.mode, c.depth, c.planes, c.width, 2);
        host.requests.clear();
        host.progress.clear();
        OfferMaxData(30000);
        host.SetImage(image);
        EXPECT_EQ(Start(), kResultLaunch);
        ExpectCleanState(host);
        EXPECT_EQ(host.record.maxData, 30000); // never raised
        ExpectBands(host, 0);
        ASSERT_EQ(host.requests.size(), 2 * c.pieces.size());
        for (size_t i = 0; i < host.requests.size(); ++i) {
            const HostRect32& rect = host.requests[i].rect;
            EXPECT_EQ(rect.right - rect.left, c.pieces[i % c.pieces.size()]) << i;
        }
        ExpectProgressRows(2, 2);
        EXPECT_TRUE(ReadWholeFile(OutputPath(c.depth == 32 ? "pfm" : "ppm")) == ExpectedFile(image));
    }
}

// Whole rows as many as the host's maxData takes, the last band the rest; progress still
// reaches the host for every row, rising, and the cancel callback is asked after every band.
TEST_F(Export, BandsOfWholeRowsWithinMaxData)
{
    struct Case {
        int16_t mode;
        int16_t depth;
        int16_t planes;
        int32_t maxData;
        int32_t bandRows;
    };
    // Rows of 4 pixels: 12 bytes of RGB 8, 16 of gray 16 with alpha, 64 of RGB float with alpha.
    for (const Case& c : {Case{kModeRGB, 8, 3, 120, 10}, Case{kModeRGB, 8, 3, 131, 10}, Case{kModeRGB, 8, 3, 12, 1},
                          Case{kModeRGB, 8, 3, 1000000, 100}, Case{kModeGray16, 16, 2, 112, 7},
                          Case{kModeRGB96, 32, 4, 6400, 100}, Case{kModeRGB96, 32, 4, 6399, 99}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " maxData " << c.maxData);
        host.requests.clear();
        host.progress.clear();
        host.abortChecks = 0;
        OfferMaxData(c.maxData);
        ExpectCompleteExport(PatternImage(c.mode, c.depth, c.planes, 4, 100), c.depth == 32 ? "pfm" : "ppm");
        ExpectBands(host, c.bandRows);
        EXPECT_EQ(host.abortChecks, static_cast<int>(host.requests.size()));
        EXPECT_EQ(host.progress.back(), std::make_pair(99, 100));
    }
}

// Rows the host lays out with room between them, or from an address that does not suit the
// samples' type: the samples are read where the host says they are. Bands large enough to be
// shared among the converting threads are shared by rows, and a band of one row by its pixels.
TEST_F(Export, RowsPaddedOrMisalignedByTheHostGiveTheSameFile)
{
    struct Layout {
        int32_t pad;
        bool misaligned;
    };
    struct Kind {
        int16_t mode;
        int16_t depth;
        int16_t planes;
    };
    struct Size {
        int32_t width;
        int32_t height;
        int32_t bandRows;
        size_t requests;
    };
    // Three bands of 3 rows and one of 2; three of 250 rows and one of 50; two of one row.
    for (Size size : {Size{37, 11, 3, 4u}, Size{301, 800, 250, 4u}, Size{70001, 2, 1, 2u}}) {
        for (Layout layout : {Layout{8, false}, Layout{5, false}, Layout{0, true}, Layout{5, true}}) {
            for (Kind kind : {Kind{kModeRGB, 8, 3}, Kind{kModeRGB48, 16, 4}, Kind{kModeRGB96, 32, 3},
                              Kind{kModeGrayScale, 8, 2}, Kind{kModeGray16, 16, 1}, Kind{kModeGray32, 32, 2}}) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " pad " << layout.pad
                                                << (layout.misaligned ? " misaligned" : "") << " mode " << kind.mode
                                                << " planes " << kind.planes);
                host.requests.clear();
                host.progress.clear();
                host.padRowBytes = layout.pad;
                host.misalignData = layout.misaligned;
                OfferMaxData(size.bandRows * size.width * kind.planes * (kind.depth / 8));
                ExpectCompleteExport(PatternImage(kind.mode, kind.depth, kind.planes, size.width, size.height),
                                     kind.depth == 32 ? "pfm" : "ppm");
                EXPECT_EQ(host.requests.size(), size.requests);
            }
        }
    }
}

// Fewer rows than asked, as the rectangle the host gives back says, cannot be the band's rows.
TEST_F(Export, HostThatServesFewerRowsThanAskedIsRefused)
{
    host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 10));
    host.shortRows = true;
    for (int32_t maxData : {48, 12}) {
        SCOPED_TRACE(maxData);
        OfferMaxData(maxData);
        host.requests.clear();
        host.progress.clear();
        EXPECT_EQ(Start(), kResultParam);
        ExpectCleanState(host);
        EXPECT_EQ(host.requests.size(), 1u);
        EXPECT_EQ(host.abortChecks, 0);
        ExpectProgressRows(maxData / 12, 10);
        ExpectNothingLeft();
    }
}

TEST_F(Export, OnePlaneAsksForPlaneZeroOnly)
{
    host.SetImage(PatternImage(kModeGray16, 16, 1, 4, 2));
    EXPECT_EQ(Start(), kResultLaunch);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].loPlane, 0);
    EXPECT_EQ(host.requests[0].hiPlane, 0);
}

// The cancel is noticed after the band in hand: the writer has stopped (no thread is left, as
// every check of the clean state asks) and the file is gone.
TEST_F(Export, CancelDuringABandStopsTheWriterAndLeavesNothing)
{
    host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 100));
    OfferMaxData(120); // bands of 10 rows
    host.cancelAtRequest = 2;
    EXPECT_EQ(Start(), kResultCancel);
    ExpectCleanState(host);
    ASSERT_EQ(host.requests.size(), 3u); // no band after the third is asked for
    EXPECT_TRUE(RectIs(host.requests[2].rect, 20, 0, 30, 4));
    EXPECT_EQ(host.abortChecks, 3);
    ExpectProgressRows(30, 100);
    ExpectNothingLeft();
}

TEST_F(Export, CancelInTheMiddlePieceOfARow)
{
    SimImage image = PatternImage(kModeRGB, 8, 3, 25000, 3);
    host.SetImage(image);
    OfferMaxData(30000);
    host.cancelAtRequest = 4; // row 1, columns 10000 to 19999
    EXPECT_EQ(Start(), kResultCancel);
    ExpectCleanState(host);
    ASSERT_EQ(host.requests.size(), 5u);
    EXPECT_TRUE(RectIs(host.requests[4].rect, 1, 10000, 2, 20000));
    ExpectProgressRows(2, 3);
    ExpectNothingLeft();
}

TEST_F(Export, HostWithoutCancelOrProgressCallbacksStillGetsTheWholeImage)
{
    SimImage image = PatternImage(kModeRGB, 8, 3, 4, 3);
    host.SetImage(image);
    host.record.abortProc = nullptr;
    host.record.progressProc = nullptr;
    EXPECT_EQ(Start(), kResultLaunch);
    ExpectCleanState(host);
    ExpectBands(host, 3);
    EXPECT_TRUE(host.progress.empty());
    EXPECT_TRUE(ReadWholeFile(OutputPath("ppm")) == ExpectedFile(image));
}

TEST_F(Export, AdvanceStateErrorIsPassedOnUnchanged)
{
    SimImage image = PatternImage(kModeRGB, 8, 3, 4, 10);
    host.SetImage(image);
    OfferMaxData(12); // one row per band
    host.failAtRequest = 3;
    host.failCode = kAdvanceStateError;
    EXPECT_EQ(Start(), kAdvanceStateError);
    ExpectCleanState(host);
    EXPECT_EQ(host.requests.size(), 4u);
    EXPECT_EQ(host.abortChecks, 3);
    ExpectProgressRows(4, 10);
    ExpectNothingLeft();
    // A positive code too.
    host.requests.clear();
    host.failAtRequest = 0;
    host.failCode = 7;
    EXPECT_EQ(StartAgain(), 7);
    ExpectCleanState(host);
    ExpectNothingLeft();
}

// The warning's text as the string table holds it, with 3.0 put in, in the system's ANSI code page.
std::string ExpectedWarningText()
{
    const wchar_t* wide = L"This plug-in requires Adobe Photoshop\u00AE 3.0 or later functionality.";
    char text[256] = {};
    // The length -1 makes the call convert up to and including the closing zero, so the buffer can
    // be returned as a string at once.
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof(text), nullptr, nullptr);
    return text;
}

TEST_F(Export, HostWithoutAdvanceStateGetsTheWarningOnceAndTheHeaderOnly)
{
    host.record.advanceState = nullptr;
    BoxWatcher watcher;
    int16_t result = Start();
    watcher.Stop();
    EXPECT_EQ(result, kResultParam);
    ExpectCleanState(host);
    EXPECT_TRUE(host.requests.empty());
    EXPECT_EQ(host.abortChecks, 0);
    ExpectProgressRows(2, 2); // the band of both rows was begun
    ExpectNothingLeft();
    ASSERT_EQ(watcher.seen.size(), 1u);
    const BoxSeen& box = watcher.seen[0];
    RecordProperty("caption", box.caption);
    RecordProperty("text", box.text);

    // Its text: string 16992 of the module with 3.0 for ^1.
    char entry[256] = {};
    ASSERT_GT(LoadStringA(host.module, 16992, entry, sizeof(entry)), 0);
    std::string fromModule = entry;
    size_t placeholder = fromModule.find("^1");
    ASSERT_NE(placeholder, std::string::npos);
    fromModule.replace(placeholder, 2, "3.0");
    EXPECT_EQ(box.text, fromModule);
    EXPECT_EQ(box.text, ExpectedWarningText());

    // The warning icon, one OK button, and no caption of ours: the same as a box that the
    // test shows itself with MB_OK | MB_ICONEXCLAMATION and no caption.
    EXPECT_TRUE(box.hasIcon);
    EXPECT_EQ(box.icon, LoadIconA(nullptr, IDI_EXCLAMATION));
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption.find("Lumivast"), std::string::npos);
    EXPECT_EQ(box.caption.find("Photoshop"), std::string::npos);
    BoxWatcher reference;
    MessageBoxA(nullptr, "reference", nullptr, MB_OK | MB_ICONEXCLAMATION);
    reference.Stop();
    ASSERT_EQ(reference.seen.size(), 1u);
    EXPECT_EQ(box.caption, reference.seen[0].caption);
    EXPECT_EQ(box.icon, reference.seen[0].icon);
    EXPECT_EQ(box.buttons, reference.seen[0].buttons);
    EXPECT_EQ(box.style, reference.seen[0].style);
}

TEST_F(Export, HostWithAdvanceStateGetsNoWarning)
{
    // The watcher runs although no box is expected, so that one that does appear is recorded.
    BoxWatcher watcher;
    EXPECT_EQ(Start(), kResultLaunch);
    watcher.Stop();
    EXPECT_TRUE(watcher.seen.empty());
}

TEST_F(Export, RefusedWriteGivesWriteErrorAndLeavesNothing)
{
    std::string folder = ImportFolder(temp);
    UnmountLazily(folder); // left by an earlier run that failed
    ASSERT_TRUE(MountFullTmpfs(folder));
    int16_t result = Start();
    EXPECT_EQ(result, kResultWrite);
    ExpectCleanState(host);
    EXPECT_TRUE(host.requests.empty()); // the header's first line failed already
    EXPECT_TRUE(host.progress.empty());
    EXPECT_STREQ(host.Context()->outputPath, OutputPath("ppm").c_str());
    EXPECT_EQ(FileNamesIn(folder), std::vector<std::string>{"filler.bin"});
    EXPECT_TRUE(Unmount(folder));
}

// An application still reading the image of an earlier export holds it: that one stays whole, and
// the new image gets the next free name.
TEST_F(Export, OutputFileHeldOpenStaysAndTheImageTakesANumberedName)
{
    std::string folder = ImportFolder(temp);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    std::string path = OutputPath("ppm");
    WriteWholeFile(path, "held");
    WriteWholeFile(folder + "\\Sunset-2.ppm", "another export's");
    // Share mode 0 keeps everyone else from opening the file while this handle exists, as a reader
    // that allows no sharing would.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(DateLastWrite(folder + "\\Sunset-2.ppm", 0));
    // The selectors are called directly, because the fixture's Start would age the files first.
    EXPECT_EQ(host.Call(kSelectorPrepare), 0);
    int16_t result = host.Call(kSelectorStart); // no ageing: Sunset-2.ppm is in its window
    // Closed before the checks, because the file can't be read back while it is held without
    // sharing.
    CloseHandle(held);
    EXPECT_EQ(result, kResultLaunch);
    ExpectCleanState(host);
    EXPECT_EQ(ReadWholeFile(path), "held"); // nothing was written or cut
    EXPECT_EQ(ReadWholeFile(folder + "\\Sunset-2.ppm"), "another export's");
    // Sunset.ppm is held and Sunset-2.ppm is too recent to replace, though nobody has it open, so
    // 3 is the first number left.
    EXPECT_STREQ(host.Context()->outputPath, (folder + "\\Sunset-3.ppm").c_str());
    EXPECT_TRUE(ReadWholeFile(folder + "\\Sunset-3.ppm") == ExpectedFile(host.image));
}

TEST_F(Export, MissingTemporaryFolderGivesParameterErrorAndCreatesNothing)
{
    std::string missing = temp + "\\missing";
    // Windows looks at TMP first and then at TEMP when it picks the temporary folder, so both must
    // point to the missing one.
    SetEnvironmentVariableA("TMP", (missing + "\\").c_str());
    SetEnvironmentVariableA("TEMP", (missing + "\\").c_str());
    EXPECT_EQ(Start(), kResultParam);
    ExpectCleanState(host);
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(FileExists(ImportFolder(missing)));
    EXPECT_TRUE(host.requests.empty());
    EXPECT_TRUE(host.progress.empty());
    // No file was opened, so no path may be left for later code to pick up.
    EXPECT_EQ(host.Context()->outputPath[0], '\0');
}

TEST_F(Export, GuardInsideTheLoopGivesInternalErrorAndCleansUp)
{
    // The host answers a request with success but without data: ConvertBand's guard throws.
    host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 3));
    host.serveNullData = true;
    EXPECT_EQ(Start(), kResultGuard);
    ExpectCleanState(host);
    ASSERT_EQ(host.requests.size(), 1u); // the walk ended at once
    EXPECT_TRUE(host.progress.empty());
    EXPECT_EQ(host.abortChecks, 0);
    ExpectNothingLeft(); // the header was written: the clean-up deleted the file it had begun

    // A row byte count of 0: ConvertRun's guard throws.
    host.serveNullData = false;
    host.overrideRowBytes = true;
    host.forcedRowBytes = 0;
    host.requests.clear();
    EXPECT_EQ(StartAgain(), kResultGuard);
    ExpectCleanState(host);
    EXPECT_EQ(host.requests.size(), 1u);
    ExpectNothingLeft();

    // The same block serves the next export as if nothing had happened.
    host.overrideRowBytes = false;
    host.requests.clear();
    EXPECT_EQ(StartAgain(), kResultLaunch);
    ExpectCleanState(host);
    EXPECT_TRUE(ReadWholeFile(OutputPath("ppm")) == ExpectedFile(host.image));
}

TEST_F(Export, RowBytesSmallerThanTheChunkNeedsGivesParameterError)
{
    SimImage image = PatternImage(kModeRGB, 8, 3, 4, 3);
    host.SetImage(image);
    OfferMaxData(12); // one row per request: the row byte count is only a bound
    host.overrideRowBytes = true;
    host.forcedRowBytes = 11; // the row needs 12
    EXPECT_EQ(Start(), kResultParam);
    ExpectCleanState(host);
    EXPECT_EQ(host.requests.size(), 1u);
    ExpectProgressRows(1, 3);
    ExpectNothingLeft();

    // Exactly what it needs, and more, are fine.
    for (int32_t rowBytes : {12, 1000}) {
        host.forcedRowBytes = rowBytes;
        host.requests.clear();
        EXPECT_EQ(StartAgain(), kResultLaunch);
        EXPECT_TRUE(ReadWholeFile(OutputPath("ppm")) == ExpectedFile(image));
    }
}

TEST_F(Export, NegativeRowBytesAllowsNothingToBeRead)
{
    host.SetImage(PatternImage(kModeRGB, 8, 3, 4, 3));
    host.overrideRowBytes = true;
    for (int32_t rowBytes : {-1, -12, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(rowBytes);
        host.forcedRowBytes = rowBytes;
        host.requests.clear();
        host.progress.clear();
        EXPECT_EQ(Start(), kResultParam);
        ExpectCleanState(host);
        EXPECT_EQ(host.requests.size(), 1u);
        ExpectProgressRows(3, 3);
        EXPECT_EQ(host.abortChecks, 0);
        ExpectNothingLeft();
    }
}

TEST_F(Export, ImageWithoutPixelsRequestsNothing)
{
    struct Size {
        int32_t width;
        int32_t height;
    };
    for (Size size : {Size{0, 2}, Size{3, 0}, Size{0, 0}, Size{-3, 2}, Size{3, -2}}) {
        SCOPED_TRACE(testing::Message() << size.width << " by " << size.height);
        // The image is built with one real pixel and its size changed afterwards, so zero and
        // negative sizes reach the module without the helper having to allocate for them.
        SimImage image = SimImage::Make(kModeRGB, 8, 3, 1, 1);
        image.width = size.width;
        image.height = size.height;
        host.SetImage(image);
        host.requests.clear();
        host.progress.clear();
        EXPECT_EQ(Start(), kResultParam);
        ExpectCleanState(host);
        EXPECT_TRUE(host.requests.empty());
        EXPECT_TRUE(host.progress.empty());
        EXPECT_FALSE(host.badRequest);
        EXPECT_EQ(ReadWholeFile(OutputPath("ppm")), ""); // opened, nothing written
    }
}

TEST_F(Export, ImageThatChangedToAnUnsupportedKindAfterPrepareWritesNothing)
{
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    // Changes the record behind Prepare's back, so Start must check the kind again and not rely on
    // the earlier answer.
    host.record.depth = 24;
    // No output name can be made for it: Start fails before a file exists.
    EXPECT_EQ(StartAgain(), kResultParam);
    ExpectCleanState(host);
    EXPECT_TRUE(host.requests.empty());
    EXPECT_FALSE(FileExists(OutputPath("ppm")));
}

TEST_F(Export, SecondExportOverwritesTheFirst)
{
    host.SetImage(PatternImage(kModeRGB, 8, 3, 40, 4));
    EXPECT_EQ(Start(), kResultLaunch);
    // A float image, so the second export writes a .pfm and can't simply replace the first file
    // under the same name.
    SimImage smaller = PatternImage(kModeGray32, 32, 1, 2, 2);
    host.SetDocumentName(kDocumentName);
    host.SetImage(smaller);
    EXPECT_EQ(Start(), kResultLaunch);
    ExpectCleanState(host);
    EXPECT_FALSE(FileExists(OutputPath("ppm"))); // the purge removed the first export's file
    EXPECT_TRUE(ReadWholeFile(OutputPath("pfm")) == ExpectedFile(smaller));
}

} // namespace
