// The handle list the host program and the leak checks count on: every handle the process
// holds, also one opened after a long run of others and after others were closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/hostkit/OwnHandles.h"

namespace {

bool IsListed(HANDLE handle)
{
    std::vector<HANDLE> own = OwnHandles();
    return std::find(own.begin(), own.end(), handle) != own.end();
}

void CloseAll(std::vector<HANDLE>& handles)
{
    for (HANDLE handle : handles) {
        CloseHandle(handle);
    }
    handles.clear();
}

TEST(OwnHandles, ListsWhatIsOpenAndNotWhatWasClosed)
{
    std::vector<HANDLE> events;
    for (int index = 0; index < 1500; ++index) {
        events.push_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        ASSERT_NE(events.back(), nullptr);
    }
    HANDLE last = events.back();
    HANDLE middle = events[750];
    EXPECT_TRUE(IsListed(last));
    EXPECT_TRUE(IsListed(middle));

    size_t before = OwnHandles().size();
    CloseHandle(middle);
    events.erase(events.begin() + 750);
    EXPECT_FALSE(IsListed(middle));
    EXPECT_EQ(OwnHandles().size(), before - 1);

    CloseAll(events);
    EXPECT_FALSE(IsListed(last));
}

} // namespace
