// Frame pacing over a virtual millisecond clock.
#include <gtest/gtest.h>

#include <vector>

#include "shell/pacing.h"
#include "tests/support/fake_clock.h"

namespace zoop {
namespace {

using testing::FakeClock;

TEST(FramePacer, SleepsUntilTwentyMillisecondsHavePassed) {
    const struct {
        const char* what;
        uint32_t lastFrame;
        uint32_t now;
        std::vector<uint32_t> sleeps;
    } cases[] = {
        {"5 ms in", 1000, 1005, {15}},
        {"exactly on time", 1000, 1020, {}},
        {"25 ms in", 1000, 1025, {}},
        {"across the tick-count wrap", 0xFFFFFFFE, 3, {15}},
        {"first frame with the tick above 2^31", 0, 0x80000005, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeClock clock(c.now);
        int invalidations = 0;
        FramePacer pacer(clock, [&] { ++invalidations; });
        pacer.lastFrameTick = c.lastFrame;
        pacer.paceFrame();
        EXPECT_EQ(clock.sleeps, c.sleeps);
        EXPECT_EQ(pacer.lastFrameTick, clock.now);
        EXPECT_EQ(invalidations, 1);
    }
}

}  // namespace
}  // namespace zoop
