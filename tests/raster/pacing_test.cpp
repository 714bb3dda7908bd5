// Frame pacing over a virtual millisecond clock.
#include <gtest/gtest.h>

#include <vector>

#include "raster/pacing.h"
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

// With the true clock the wait moves from the frame to every slice end: a board that
// draws on every second slice is held to 20 ms per slice, not per frame.
TEST(FramePacer, PacesSlicesInsteadOfFramesWithTheTrueClock) {
    for (const bool pacesSlices : {false, true}) {
        SCOPED_TRACE(pacesSlices);
        FakeClock clock(1000);
        int invalidations = 0;
        FramePacer pacer(clock, [&] { ++invalidations; });
        pacer.lastFrameTick = 1000;
        pacer.pacesSlices = pacesSlices;
        // Six slices, a frame drawn at the end of every second one.
        for (int slice = 1; slice <= 6; ++slice) {
            if (slice % 2 == 0) pacer.paceFrame();
            pacer.paceSlice();
        }
        EXPECT_EQ(invalidations, 3);
        const size_t waits = pacesSlices ? 6 : 3;
        EXPECT_EQ(clock.sleeps, std::vector<uint32_t>(waits, FramePacer::framePeriodMs));
        EXPECT_EQ(clock.now, 1000 + waits * FramePacer::framePeriodMs);
    }
}

// A clock whose sleeps each overrun by a millisecond, as a real one may.
class OverrunningClock : public MillisecondClock {
public:
    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override { now += ms + 1; }
    uint32_t now = 0xFFFF0000u;  // wraps during the run
};

// With the true clock each slice keeps to its deadline: sleeps that overrun and the work
// of each slice (3 ms) do not slow the machine, so 60 s hold 3000 slices.
TEST(FramePacer, TheTrueClockKeepsToItsDeadlines) {
    OverrunningClock clock;
    FramePacer pacer(clock, [](bool) {});
    pacer.pacesSlices = true;
    pacer.lastFrameTick = clock.now;
    const uint32_t start = clock.now;
    int slices = 0;
    while (clock.now - start < 60000) {
        clock.now += 3;  // the slice's work
        pacer.paceSlice();
        ++slices;
    }
    EXPECT_NEAR(slices, 3000, 1);

    // Stalled for half a second, the machine starts afresh: the next slices come 20 ms
    // apart from the end of the stall, not all at once to catch up.
    clock.now += 500;
    pacer.paceSlice();
    const uint32_t afterStall = clock.now;
    pacer.paceSlice();
    EXPECT_GE(clock.now - afterStall, 19u);
}

// Without the true clock a frame waits out 20 ms from the end of the last wait, however
// late that ended (the rule the boards' frames keep).
TEST(FramePacer, FramesWaitFromTheEndOfTheLastWait) {
    OverrunningClock clock;
    FramePacer pacer(clock, [](bool) {});
    pacer.lastFrameTick = clock.now;
    pacer.paceFrame();
    pacer.paceFrame();
    EXPECT_EQ(clock.now - 0xFFFF0000u, 2u * 21);
}

}  // namespace
}  // namespace zoop
