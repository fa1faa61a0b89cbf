#include "FailureTrace.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class FailureTrace : public testing::EmptyTestEventListener {
public:
    explicit FailureTrace(std::string (*describe)()) : describe_(describe) {}

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        std::string text = result.failed() ? describe_() : std::string();
        if (!text.empty()) {
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
        }
    }

private:
    std::string (*describe_)();
};

} // namespace

void TraceFailures(std::string (*describe)())
{
    static bool registered = false;
    if (!registered) {
        testing::UnitTest::GetInstance()->listeners().Append(new FailureTrace(describe));
        registered = true;
    }
}
