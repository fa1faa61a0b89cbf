// The entry point through the built module: selectors, null cells, Prepare, the result latch,
// and the context block in the host's handle.
#include <gtest/gtest.h>

#include <cstring>

#include "MemoryExhaustion.h"
#include "SimHost.h"
#include "TestEnv.h"
#include "entry/Error.h"
#include "entry/ResultLatch.h"

namespace {

// A cell that still holds this after a call was not written at all, not even with the zero that
// success gives.
constexpr int16_t kUntouched = 12345;

// GoogleTest builds a new fixture for each test, so the host's counts start afresh and no context
// block passes from one test to another.
class Entry : public testing::Test {
protected:
    void SetUp() override { UseTempFolder("entry"); }
    SimHost host;
};

TEST_F(Entry, NullCellsMakeTheCallDoNothing)
{
    int16_t result = kUntouched;
    intptr_t data = 0;
    host.Raw(kSelectorPrepare, nullptr, &data, &result);
    host.Raw(kSelectorPrepare, &host.record, nullptr, &result);
    host.Raw(kSelectorAbout, nullptr, &data, &result);
    EXPECT_EQ(result, kUntouched);
    EXPECT_EQ(data, 0);
    // With no result cell there is nothing to compare, so only the data cell, the counts and the
    // record can show that the call did nothing.
    host.Raw(kSelectorPrepare, &host.record, &data, nullptr);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(host.counts.newCalls, 0);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 0);
}

// The three calls share one block: the first allocates it, and each locks and unlocks it once,
// which gives one new call against three of each of the others.
TEST_F(Entry, SelectorsOutsideTheTableOnlySetUpTheContext)
{
    for (int16_t selector : {5, -1, 200}) {
        EXPECT_EQ(host.Call(selector), 0) << selector;
    }
    EXPECT_EQ(host.counts.newCalls, 1);
    EXPECT_EQ(host.counts.lockCalls, 3);
    EXPECT_EQ(host.counts.unlockCalls, 3);
    EXPECT_EQ(host.counts.locked, 0);
}

TEST_F(Entry, ContinueIsRefusedAndClearsTheRectangle)
{
    // Four different nonzero values, so that a side left uncleared shows up by itself.
    host.record.theRect32 = HostRect32{1, 2, 3, 4};
    EXPECT_EQ(host.Call(kSelectorContinue), kResultParam);
    EXPECT_EQ(host.record.theRect32.top, 0);
    EXPECT_EQ(host.record.theRect32.left, 0);
    EXPECT_EQ(host.record.theRect32.bottom, 0);
    EXPECT_EQ(host.record.theRect32.right, 0);
}

TEST_F(Entry, FinishChangesNothing)
{
    host.record.theRect32 = HostRect32{1, 2, 3, 4};
    // Copied after the rectangle is set and compared byte by byte, so a write to any field of the
    // record fails the test, not just one to the rectangle.
    ExportRecord before = host.record;
    EXPECT_EQ(host.Call(kSelectorFinish), 0);
    EXPECT_EQ(std::memcmp(&before, &host.record, sizeof(ExportRecord)), 0);
}

// One row of the Prepare table: what the host offers, then the result and the maxData expected
// after the call.
struct PrepareCase {
    const char* name;
    int32_t hostSupports32;
    int16_t mode;
    int16_t depth;
    int16_t planes;
    int32_t maxData;
    int16_t result;
    int32_t maxDataAfter;
};

class Prepare : public testing::TestWithParam<PrepareCase> {
protected:
    void SetUp() override { UseTempFolder("prepare"); }
    SimHost host;
};

TEST_P(Prepare, AcceptsOrRefusesTheImage)
{
    const PrepareCase& c = GetParam();
    SimImage image = SimImage::Make(c.mode, c.depth, c.planes, 3, 2);
    host.SetImage(image);
    host.record.HostSupports32BitCoordinates = c.hostSupports32;
    host.record.maxData = c.maxData;
    EXPECT_EQ(host.Call(kSelectorPrepare), c.result);
    EXPECT_EQ(host.record.maxData, c.maxDataAfter);
    // The plug-in's flag is raised only on acceptance; a refused image must leave it at 0.
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, c.result == 0 ? 1 : 0);
}

// The budget is 1 << 24, or 16777216: 0x7FFFFFFF and 16777217 both come down to it, the budget
// itself and anything below stay, and so -5 stays too. The row with both faults expects
// kResultParam, which fixes the order: coordinates are checked before the mode. GoogleTest takes
// each row's name into the test's name, so a new row needs a unique one of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Images, Prepare, testing::Values(
    PrepareCase{"CapsMaxDataAtTheBandBudget", 1, kModeRGB, 8, 3, 0x7FFFFFFF, 0, 1 << 24},
    PrepareCase{"KeepsMaxDataBelowTheBudget", 1, kModeRGB, 8, 3, 1000000, 0, 1000000},
    PrepareCase{"KeepsMaxDataOfTheBudget", 1, kModeRGB, 8, 3, 1 << 24, 0, 1 << 24},
    PrepareCase{"KeepsNegativeMaxData", 1, kModeGray32, 32, 1, -5, 0, -5},
    PrepareCase{"Gray16WithAlpha", 1, kModeGray16, 16, 2, (1 << 24) + 1, 0, 1 << 24},
    PrepareCase{"No32BitCoordinates", 0, kModeRGB, 8, 3, 1000000, kResultParam, 1000000},
    PrepareCase{"CoordinatesFlagNotExactlyOne", 2, kModeRGB, 8, 3, 1000000, kResultParam, 1000000},
    PrepareCase{"No32BitCoordinatesAndBadImage", 0, 2, 8, 1, 1000000, kResultParam, 1000000},
    PrepareCase{"IndexedMode", 1, 2, 8, 1, 1000000, kResultBadMode, 1000000},
    PrepareCase{"RGBWithTwoPlanes", 1, kModeRGB, 8, 2, 1000000, kResultBadMode, 1000000},
    PrepareCase{"Depth24", 1, kModeRGB, 24, 3, 1000000, kResultBadMode, 1000000}),
    [](const testing::TestParamInfo<PrepareCase>& info) { return std::string(info.param.name); });

TEST_F(Entry, FirstCallCreatesAndInitialisesTheContext)
{
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    EXPECT_EQ(host.counts.newCalls, 1);
    EXPECT_EQ(host.counts.lastNewSize, static_cast<int32_t>(sizeof(ExportContext)));
    EXPECT_EQ(host.counts.lockCalls, 1);
    EXPECT_TRUE(host.counts.lastMoveHigh);
    EXPECT_EQ(host.counts.unlockCalls, 1);
    ASSERT_NE(host.data, 0);
    ExportContext* context = host.Context();
    // Zero is a valid descriptor, so "no file" has to be -1, which filling the block with zeros
    // would not give.
    EXPECT_EQ(context->fileDescriptor, -1);
    EXPECT_EQ(context->convertBuffer, nullptr);
    for (char c : context->outputPath) {
        ASSERT_EQ(c, '\0');
    }
    EXPECT_EQ(context->exportRecord, &host.record);
}

TEST_F(Entry, LaterCallsReuseTheContextWithoutInitialisingIt)
{
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    intptr_t handle = host.data;
    // A marker in the block: initialising it again would wipe the text, even if the handle stayed
    // the same.
    std::strcpy(host.Context()->outputPath, "kept");
    EXPECT_EQ(host.Call(kSelectorFinish), 0);
    EXPECT_EQ(host.Call(kSelectorPrepare), 0);
    EXPECT_EQ(host.data, handle);
    EXPECT_EQ(host.counts.newCalls, 1);
    EXPECT_EQ(host.counts.lockCalls, 3);
    EXPECT_EQ(host.counts.unlockCalls, 3);
    EXPECT_STREQ(host.Context()->outputPath, "kept");
}

// The latch keeps the first failure it finds in its cell, so a kResultParam left from the first
// call would hide the success of the second.
TEST_F(Entry, ResultCellIsClearedAtEveryCall)
{
    host.record.HostSupports32BitCoordinates = 0;
    ASSERT_EQ(host.Call(kSelectorPrepare), kResultParam);
    host.record.HostSupports32BitCoordinates = 1;
    EXPECT_EQ(host.Call(kSelectorPrepare), 0);
}

class UnusableSuite : public testing::TestWithParam<SuiteVariant> {
protected:
    void SetUp() override { UseTempFolder("suite"); }
    SimHost host;
};

// With a suite the plug-in can't use, the context must still be created, initialised and found
// again through the same data cell, while the suite's counters stay at zero.
TEST_P(UnusableSuite, ContextLivesInGlobalMemory)
{
    host.UseSuite(GetParam());
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    ASSERT_NE(host.data, 0);
    intptr_t handle = host.data;
    ExportContext* context = host.Context();
    EXPECT_EQ(context->fileDescriptor, -1);
    EXPECT_EQ(context->convertBuffer, nullptr);
    EXPECT_EQ(context->outputPath[259], '\0');
    EXPECT_EQ(host.Call(kSelectorFinish), 0);
    EXPECT_EQ(host.data, handle);
    EXPECT_EQ(host.counts.newCalls, 0);
    EXPECT_EQ(host.counts.lockCalls, 0);
    EXPECT_EQ(host.counts.unlockCalls, 0);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 1);
}

// Each variant must lead to the same fallback, so one test body serves them all.
INSTANTIATE_TEST_SUITE_P(Variants, UnusableSuite,
                         testing::Values(SuiteVariant::Version2, SuiteVariant::SevenProcs, SuiteVariant::NullSetSize,
                                         SuiteVariant::None));

TEST_F(Entry, FailedAllocationGivesOutOfMemoryAndStoresNothing)
{
    host.UseSuite(SuiteVariant::NewFails);
    EXPECT_EQ(host.Call(kSelectorPrepare), kResultMemory);
    EXPECT_EQ(host.data, 0);
    // One request was made and not repeated; the flag below shows that Prepare's own work did not
    // go ahead without a context.
    EXPECT_EQ(host.counts.newCalls, 1);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 0);
}

TEST_F(Entry, NewBlockThatCannotBeLockedIsDisposed)
{
    host.UseSuite(SuiteVariant::LockFails);
    EXPECT_EQ(host.Call(kSelectorPrepare), kResultMemory);
    EXPECT_EQ(host.data, 0);
    EXPECT_EQ(host.counts.newCalls, 1);
    // The data cell stays 0, so nobody would hold the new block's handle afterwards; it has to be
    // disposed of here, and just once.
    EXPECT_EQ(host.counts.disposeCalls, 1);
    EXPECT_EQ(host.record.PluginUsing32BitCoordinates, 0);
}

// Unlike a block made in the same call, this one is already known to the host through the data
// cell. Disposing of it would leave the cell naming a freed block, so the call only reports
// kResultMemory.
TEST_F(Entry, ExistingBlockThatCannotBeLockedKeepsItsHandle)
{
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    intptr_t handle = host.data;
    host.UseSuite(SuiteVariant::LockFails);
    EXPECT_EQ(host.Call(kSelectorFinish), kResultMemory);
    EXPECT_EQ(host.data, handle);
    EXPECT_EQ(host.counts.disposeCalls, 0);
}

TEST_F(Entry, GuardInsideStartGivesInternalErrorAndCleansUp)
{
    // Prepare succeeds with this already set, so the guard is met in Start.
    host.serveNullData = true;
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    EXPECT_EQ(host.Call(kSelectorStart), kResultGuard);
    EXPECT_EQ(host.counts.locked, 0);
    // The failure leaves Start early, yet each lock must still be matched by an unlock.
    EXPECT_EQ(host.counts.unlockCalls, host.counts.lockCalls);
    ExportContext* context = host.Context();
    EXPECT_EQ(context->fileDescriptor, -1);
    EXPECT_EQ(context->convertBuffer, nullptr);
    EXPECT_EQ(host.record.theRect32.right, 0);
    EXPECT_EQ(host.record.theRect32.bottom, 0);
    // the next export through the same block works
    host.serveNullData = false;
    // kResultLaunch, not 0, is the expected end of Start in this setup; getting it instead of
    // kResultGuard shows that the failed export left nothing behind that stops the next.
    EXPECT_EQ(host.Call(kSelectorStart), kResultLaunch);
}

TEST_F(Entry, AllocationFailureInStartGivesOutOfMemoryAndCleansUp)
{
    ASSERT_EQ(host.Call(kSelectorPrepare), 0);
    int16_t result = 0;
    {
        // Prepare has already made the context, so the shortage strikes Start itself. The inner
        // scope ends it before the checks and the second Start, which need memory again; that is
        // why the result is declared outside.
        MemoryExhaustion exhaustion;
        result = host.Call(kSelectorStart);
    }
    EXPECT_EQ(result, kResultMemory);
    EXPECT_EQ(host.counts.locked, 0);
    EXPECT_EQ(host.Context()->fileDescriptor, -1);
    EXPECT_EQ(host.Context()->convertBuffer, nullptr);
    EXPECT_EQ(host.Call(kSelectorStart), kResultLaunch);
}

TEST(ResultLatch, FirstFailureWins)
{
    int16_t cell = 0;
    ExportContext context{};
    context.result = &cell;
    EXPECT_TRUE(ResultLatch(&context, 0));
    EXPECT_EQ(cell, 0);
    EXPECT_FALSE(ResultLatch(&context, kResultWrite));
    EXPECT_FALSE(ResultLatch(&context, kResultParam));
    // The return value speaks for the code just passed, not for the cell: 0 gives true although
    // the cell still holds kResultWrite. Neither the later kResultParam nor this 0 replaces the
    // first failure.
    EXPECT_TRUE(ResultLatch(&context, 0));
    EXPECT_EQ(cell, kResultWrite);
    EXPECT_THROW(ResultLatch(nullptr, 0), EError);
}

} // namespace
