// Frame pacing: every drawn frame ends in paceFrame(), which sleeps until
// framePeriodMs have passed since the end of the previous frame's pacing, then tells
// the window that a frame was drawn and whether its picture changed (the window is
// painted again only when it did). Time comes from an injected millisecond clock so
// tests and the headless runner can use a virtual one.
//
// With pacesSlices set (a program's --true-clock) the wait moves to paceSlice(),
// called at the end of every time slice, and paceFrame() only asks for the repaint:
// each 20 ms slice of the machine then takes 20 ms of real time. Those waits keep to
// deadlines 20 ms apart, so that a sleep that overruns, or the work of a slice, does not
// slow the machine: 60 s hold 3000 slices. A machine that falls more than a few
// periods behind (the computer stalled it) starts afresh from the time it is at, rather
// than rushing to catch up.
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
    // How far behind its deadlines a paced machine may fall before it starts afresh.
    static constexpr int mostBehindMs = 5 * framePeriodMs;

    // frameDone(pictureChanged) is called at the end of every paced frame.
    FramePacer(MillisecondClock& frameClock, std::function<void(bool pictureChanged)> frameDone)
        : clock(frameClock), frameDrawn(std::move(frameDone)) {}
    // For a caller that does not care whether the picture changed.
    FramePacer(MillisecondClock& frameClock, std::function<void()> frameDone) : clock(frameClock) {
        if (frameDone) frameDrawn = [done = std::move(frameDone)](bool) { done(); };
    }

    void paceFrame(bool pictureChanged = true);
    void paceSlice();
    // A period in which the machine stands still (paused): waited out in either mode,
    // then the repaint.
    void paceIdle();

    uint32_t lastFrameTick = 0;  // the end of the last wait, frame's or slice's
    bool pacesSlices = false;

private:
    void waitOutPeriod();
    void waitForDeadline();

    MillisecondClock& clock;
    std::function<void(bool)> frameDrawn;
    uint32_t deadline = 0;  // with pacesSlices: when the period under way ends
    bool deadlineSet = false;
};

}  // namespace zoop
