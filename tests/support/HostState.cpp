#include "HostState.h"

#include <gtest/gtest.h>

void ExpectCleanState(SimHost& host)
{
    // No block at all when the host could not give or lock one.
    if (ExportContext* context = host.Context()) {
        EXPECT_EQ(context->fileDescriptor, -1);
        EXPECT_EQ(context->convertBuffer, nullptr);
    }
    const HostRect32& rect = host.record.theRect32;
    EXPECT_TRUE(rect.top == 0 && rect.left == 0 && rect.bottom == 0 && rect.right == 0);
    EXPECT_EQ(host.counts.locked, 0);
    EXPECT_EQ(host.counts.lockCalls - host.counts.failedLocks, host.counts.unlockCalls);
    EXPECT_EQ(host.threadsAfterStart, host.threadsBeforeStart) << "a thread of the module outlived Start";
}
