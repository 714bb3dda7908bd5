#include "shell/pacing.h"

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

void FramePacer::paceFrame(bool pictureChanged) {
    if (!pacesSlices) waitOutPeriod();
    if (frameDrawn) frameDrawn(pictureChanged);
}

void FramePacer::paceIdle() {
    waitOutPeriod();
    if (frameDrawn) frameDrawn(false);  // the machine stood still: the picture is the same
}

void FramePacer::paceSlice() {
    if (pacesSlices) waitOutPeriod();
}

}  // namespace zoop
