#include "raster/pacing.h"

namespace zoop {

void FramePacer::waitOutPeriod() {
    // Unsigned difference: a wrap of the tick count between two frames still gives
    // the true elapsed time.
    const uint32_t elapsed = clock.tickCount() - lastFrameTick;
    if (elapsed < static_cast<uint32_t>(framePeriodMs)) {
        clock.sleep(static_cast<uint32_t>(framePeriodMs) - elapsed);
    }
    lastFrameTick = clock.tickCount();
}

void FramePacer::waitForDeadline() {
    if (!deadlineSet) {
        deadline = lastFrameTick;
        deadlineSet = true;
    }
    deadline += static_cast<uint32_t>(framePeriodMs);
    const uint32_t now = clock.tickCount();
    // Signed difference of two wrapping counts: how far the deadline lies ahead.
    const auto ahead = static_cast<int32_t>(deadline - now);
    if (ahead > 0) {
        clock.sleep(static_cast<uint32_t>(ahead));
    } else if (ahead < -mostBehindMs) {
        deadline = now;
    }
    lastFrameTick = clock.tickCount();
}

void FramePacer::paceFrame(bool pictureChanged) {
    if (!pacesSlices) waitOutPeriod();
    if (frameDrawn) frameDrawn(pictureChanged);
}

void FramePacer::paceIdle() {
    if (pacesSlices) {
        waitForDeadline();
    } else {
        waitOutPeriod();
    }
    if (frameDrawn) frameDrawn(false);  // the machine stood still: the picture is the same
}

void FramePacer::paceSlice() {
    if (pacesSlices) waitForDeadline();
}

}  // namespace zoop
