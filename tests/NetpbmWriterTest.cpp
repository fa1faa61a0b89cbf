// The output file operations and the header writer on their own, on a context of the test's making.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <limits>
#include <string>

#include "ExpectGuard.h"
#include "TestEnv.h"
#include "entry/Error.h"
#include "entry/ExportContext.h"
#include "export/FileDescriptor.h"
#include "export/NetpbmWriter.h"
#include "handoff/HandOffWindow.h"

namespace {

class NetpbmWriter : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests of this fixture do not meet each
        // other's files.
        folder = FreshFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        path = folder + "\\out.ppm";
        context.result = &cell;
        context.exportRecord = &record;
        // -1 stands for no open file; the tests expect it again after a close or a failed open.
        context.fileDescriptor = -1;
        context.convertBuffer = nullptr;
        SetPath(path);
        record.imageMode = kModeRGB;
        record.depth = 8;
        record.planes = 3;
        // Rows come first, then columns: {2, 3} is an image 3 wide and 2 high, which the header
        // writes as 3, then 2.
        record.imageSize32 = HostPoint32{2, 3};
    }

    // Runs after a failed ASSERT as well, so a file the test left open does not stay held.
    void TearDown() override { FileClose(context.fileDescriptor); }

    void SetPath(const std::string& newPath)
    {
        // strncpy gets one byte less than the field and adds no zero to a path that fills it; the
        // cleared last byte ends the text.
        std::memset(context.outputPath, 0, sizeof(context.outputPath));
        std::strncpy(context.outputPath, newPath.c_str(), sizeof(context.outputPath) - 1);
    }

    // Closes the file and gives what it holds.
    std::string Written()
    {
        EXPECT_EQ(CloseOutputFile(&context), 0);
        // Reads the requested path, not context.outputPath, so a file that took a numbered name
        // has to be read by its own name.
        return ReadWholeFile(path);
    }

    std::string folder;
    std::string path;
    int16_t cell = 0;
    ExportRecord record{};
    ExportContext context{};
};

TEST_F(NetpbmWriter, OpenCreatesTheFileAndCloseGivesItUp)
{
    ASSERT_EQ(OpenOutputFile(&context), 0);
    EXPECT_NE(context.fileDescriptor, -1);
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(CloseOutputFile(&context), 0);
    EXPECT_EQ(context.fileDescriptor, -1);
    EXPECT_EQ(CloseOutputFile(&context), 0); // again: nothing to close, still 0
    EXPECT_EQ(context.fileDescriptor, -1);
    EXPECT_EQ(ReadWholeFile(path), "");
}

// An earlier export's file of the name is replaced once its hand-off window is over; within it,
// the new image takes the next free name and the earlier one stays whole.
TEST_F(NetpbmWriter, OpenReplacesAClosedFileOnlyOutsideTheHandOffWindow)
{
    struct Case {
        const char* name;
        int64_t age; // seconds before now
        bool replaced;
    } cases[] = {
        {"older than the window", kHandOffWindowSeconds + 60, true},
        {"within the window", kHandOffWindowSeconds - 60, false},
        {"just written", 0, false},
        {"dated in the future", -24 * 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPath(path);
        DeleteFileA((folder + "\\out-2.ppm").c_str());
        WriteWholeFile(path, OwnImageBytes());
        ASSERT_TRUE(DateLastWrite(path, -c.age));
        ASSERT_EQ(OpenOutputFile(&context), 0);
        EXPECT_EQ(FileLength(context.fileDescriptor), 0u);
        ASSERT_EQ(WriteText(&context, "new"), 0);
        EXPECT_EQ(CloseOutputFile(&context), 0);
        std::string taken = c.replaced ? path : folder + "\\out-2.ppm";
        EXPECT_EQ(context.outputPath, taken);
        EXPECT_EQ(ReadWholeFile(taken), "new");
        if (!c.replaced) {
            EXPECT_EQ(ReadWholeFile(path), OwnImageBytes());
        }
    }
}

// Another export of the same name, in another host process, must not write into this file: it
// gets a file of its own. A reader lets the writer go on and delete the file, as it must let a
// writer that may give up.
TEST_F(NetpbmWriter, OpenLetsOthersReadTheFileButNotWriteIt)
{
    ASSERT_EQ(OpenOutputFile(&context), 0);
    ASSERT_EQ(WriteText(&context, "first"), 0);
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, share, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    if (writer != INVALID_HANDLE_VALUE) {
        CloseHandle(writer);
    }
    ASSERT_TRUE(DateLastWrite(path, -(kHandOffWindowSeconds + 60))); // held, it is not replaced even so

    ExportContext second = context;
    ASSERT_EQ(OpenOutputFile(&second), 0);
    EXPECT_EQ(second.outputPath, folder + "\\out-2.ppm");
    ASSERT_EQ(WriteText(&second, "second"), 0);
    EXPECT_EQ(CloseOutputFile(&second), 0);
    EXPECT_EQ(Written(), "first");
    EXPECT_EQ(ReadWholeFile(folder + "\\out-2.ppm"), "second");
}

TEST_F(NetpbmWriter, FileThatCannotBeOpenedGivesOpenError)
{
    SetPath(folder + "\\missing\\out.ppm");
    context.fileDescriptor = 12345; // whatever was there before
    EXPECT_EQ(OpenOutputFile(&context), kResultOpen);
    EXPECT_EQ(context.fileDescriptor, -1);

    // Held, and every numbered name taken by an export within its window.
    SetPath(path);
    WriteWholeFile(path, "held");
    TakeNumberedNames(folder, "out", ".ppm");
    // Share mode 0 keeps everyone else out, so the file can be neither opened nor replaced while
    // this handle lives.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenOutputFile(&context), kResultOpen);
    EXPECT_EQ(context.fileDescriptor, -1);
    // After a failed search for a free name the context still holds the requested path, not the
    // last number tried.
    EXPECT_EQ(context.outputPath, path);
    // Must come before the read below, which the exclusive handle would refuse.
    CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(path), "held");
    // The numbering gives up before 100 instead of going on without end.
    EXPECT_FALSE(FileExists(folder + "\\out-100.ppm"));
}

// A refused write gives up the file at once: the text that follows says whether it is gone.
TEST_F(NetpbmWriter, RefusedWriteGivesWriteErrorAndGivesUpTheFile)
{
    WriteWholeFile(path, "read only");
    ASSERT_TRUE(FileOpen(context.fileDescriptor, path, false, false));
    EXPECT_EQ(WriteText(&context, "P6\n"), kResultWrite);
    EXPECT_EQ(context.fileDescriptor, -1);
    EXPECT_EQ(CloseOutputFile(&context), 0);
}

TEST_F(NetpbmWriter, FailingCloseGivesWriteErrorAndForgetsTheDescriptor)
{
    context.fileDescriptor = 4000; // no such descriptor
    EXPECT_EQ(CloseOutputFile(&context), kResultWrite);
    EXPECT_EQ(context.fileDescriptor, -1);
}

TEST_F(NetpbmWriter, PpmHeaderOf3By2)
{
    ASSERT_EQ(OpenOutputFile(&context), 0);
    ASSERT_EQ(WriteHeader(&context), 0);
    std::string header = Written();
    // The 8-bit record still gets the 16-bit maximum, 65535. With a single newline after each
    // token the size is 3 + 2 + 2 + 6 = 13 bytes; carriage returns would add to it.
    EXPECT_EQ(header, "P6\n3\n2\n65535\n");
    EXPECT_EQ(header.size(), 13u);
}

TEST_F(NetpbmWriter, PfmHeaderOf1920By1080)
{
    // Mode and depth change together to describe a 32-bit image, for which WriteHeader chooses
    // PFM.
    record.imageMode = kModeRGB96;
    record.depth = 32;
    record.imageSize32 = HostPoint32{1080, 1920};
    ASSERT_EQ(OpenOutputFile(&context), 0);
    ASSERT_EQ(WriteHeader(&context), 0);
    std::string header = Written();
    // In PFM a negative scale marks little-endian samples. The size is 3 + 5 + 5 + 8 = 21 bytes.
    EXPECT_EQ(header, "PF\n1920\n1080\n-1.0000\n");
    EXPECT_EQ(header.size(), 21u);
}

// One plane still gives P6 and PF, not the grey forms P5 and Pf. The three calls write to one file
// in turn, so the expected text is their headers joined; the last is P6 because the depth is still
// 8 from SetUp.
TEST_F(NetpbmWriter, GrayImagesGetTheColourHeaders)
{
    record.imageMode = kModeGrayScale;
    record.planes = 1;
    ASSERT_EQ(OpenOutputFile(&context), 0);
    ASSERT_EQ(WritePPMHeader(&context), 0);
    ASSERT_EQ(WritePFMHeader(&context), 0);
    ASSERT_EQ(WriteHeader(&context), 0);
    EXPECT_EQ(Written(), "P6\n3\n2\n65535\nPF\n3\n2\n-1.0000\nP6\n3\n2\n65535\n");
}

TEST_F(NetpbmWriter, ImageWithoutOutputFormatGetsNoHeader)
{
    // No format takes a depth of 24, and the refusal comes before the first byte, so the file
    // stays empty.
    record.depth = 24;
    ASSERT_EQ(OpenOutputFile(&context), 0);
    EXPECT_EQ(WriteHeader(&context), kResultParam);
    EXPECT_EQ(Written(), "");
}

// The limit applies to the formatted token without its newline. A longer token is refused whole,
// not cut: no b or c turns up in the file.
TEST_F(NetpbmWriter, HeaderTokensUpTo30CharactersAreWritten)
{
    ASSERT_EQ(OpenOutputFile(&context), 0);
    std::string thirty(30, 'a');
    EXPECT_EQ(WriteHeaderText(&context, "%s", thirty.c_str()), 0);
    EXPECT_EQ(WriteHeaderText(&context, "%s", std::string(31, 'b').c_str()), kResultParam);
    EXPECT_EQ(WriteHeaderText(&context, "%s", std::string(200, 'c').c_str()), kResultParam);
    // The longest plain 32-bit number, 11 characters with its sign, is far inside the limit.
    EXPECT_EQ(WriteHeaderNumber(&context, "%i", std::numeric_limits<int32_t>::min()), 0);
    // The width in the format counts too: 29 zeros and the 7 make 30 characters and pass, while a
    // width of 31 is refused.
    EXPECT_EQ(WriteHeaderNumber(&context, "%030i", 7), 0);
    EXPECT_EQ(WriteHeaderNumber(&context, "%031i", 7), kResultParam);
    EXPECT_EQ(WriteHeaderText(&context, "<%s>", "x"), 0);
    EXPECT_EQ(Written(), thirty + "\n-2147483648\n" + std::string(29, '0') + "7\n<x>\n");
}

TEST_F(NetpbmWriter, Guards)
{
    ExpectGuard([&] { OpenOutputFile(nullptr); });
    ExpectGuard([&] { CloseOutputFile(nullptr); });
    ExpectGuard([&] { WriteOutputBytes(nullptr, "x", 1); });
    ExpectGuard([&] { WriteText(nullptr, "x"); });
    ExpectGuard([&] { WriteHeaderText(nullptr, "%s", "x"); });
    ExpectGuard([&] { WriteHeaderNumber(nullptr, "%i", 1); });
    ExpectGuard([&] { WritePPMHeader(nullptr); });
    ExpectGuard([&] { WritePFMHeader(nullptr); });
    ExpectGuard([&] { WriteHeader(nullptr); });

    // No file open yet: a write is a guard violation, not a write error.
    ExpectGuard([&] { WriteOutputBytes(&context, "x", 1); });
    ExpectGuard([&] { WriteHeader(&context); });

    ASSERT_EQ(OpenOutputFile(&context), 0);
    ExpectGuard([&] { WriteOutputBytes(&context, nullptr, 1); });
    // An empty write counts as a caller's mistake, not as a write of nothing; the same holds for
    // empty text below.
    ExpectGuard([&] { WriteOutputBytes(&context, "x", 0); });
    ExpectGuard([&] { WriteText(&context, nullptr); });
    ExpectGuard([&] { WriteText(&context, ""); });
    ExpectGuard([&] { WriteHeaderText(&context, nullptr, "x"); });
    ExpectGuard([&] { WriteHeaderNumber(&context, nullptr, 1); });
    // The file is open by now, so the missing record alone must set off the guards.
    context.exportRecord = nullptr;
    ExpectGuard([&] { WritePPMHeader(&context); });
    ExpectGuard([&] { WritePFMHeader(&context); });
    ExpectGuard([&] { WriteHeader(&context); });
    context.exportRecord = &record;
    // The file is still empty: none of the guarded calls above wrote anything before its guard
    // ended it.
    EXPECT_EQ(Written(), "");

    // Written has closed the file, so the descriptor is -1 already and must still be so after the
    // guard.
    SetPath("");
    ExpectGuard([&] { OpenOutputFile(&context); });
    EXPECT_EQ(context.fileDescriptor, -1);
}

// A path that fills its field ends in an ordinary open error, not a guard. Reading on to the next
// zero byte would run into whatever memory follows the field.
TEST_F(NetpbmWriter, UnterminatedPathIsReadNoFurtherThanItsField)
{
    std::memset(context.outputPath, 'a', sizeof(context.outputPath)); // no terminating zero
    EXPECT_EQ(OpenOutputFile(&context), kResultOpen);
    EXPECT_EQ(context.fileDescriptor, -1);
}

} // namespace
