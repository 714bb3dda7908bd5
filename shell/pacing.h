// Frame pacing: every drawn frame ends in paceFrame(), which sleeps until
// framePeriodMs have passed since the end of the previous frame's pacing, then asks
// the window to repaint. Time comes from an injected millisecond clock so tests and
// the headless runner can use a virtual one.
//
// With pacesSlices set (a program's --true-clock) the wait moves to paceSlice(),
// called at the end of every time slice, and paceFrame() only asks for the repaint:
// each 20 ms slice of the machine then takes 20 ms of real time.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace zoop {

class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual uint32_t tickCount() = 0;     // monotonic milliseconds, wraps at 2^32
    virtual void sleep(uint32_t ms) = 0;  // blocks the calling thread
};

class FramePacer {
public:
    static constexpr int framePeriodMs = 20;

    FramePacer(MillisecondClock& frameClock, std::function<void()> invalidate)
        : clock(frameClock), invalidateWindow(std::move(invalidate)) {}

    void paceFrame();
    void paceSlice();
    // A period in which the machine stands still (paused): waited out in either mode,
    // then the repaint.
    void paceIdle();

    uint32_t lastFrameTick = 0;  // the end of the last wait, frame's or slice's
    bool pacesSlices = false;

private:
    void waitOutPeriod();

    MillisecondClock& clock;
    std::function<void()> invalidateWindow;
};

}  // namespace zoop
