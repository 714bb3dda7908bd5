/*
 * Holds the emulation thread one frame period at a time while paused, and halves the picture's
 * colours.
 */
#include "shell/pause.h"

namespace zoop {

void PauseGate::holdWhilePaused(const Z80& machine, FramePacer& pacer) const {
    while (paused() && !machine.stopRequested()) pacer.paceIdle();
}

void dimPicture(const Surface& picture, Surface& dimmed) {
    if (dimmed.width() != picture.width() || dimmed.height() != picture.height()) {
        dimmed = Surface(picture.width(), picture.height());
    }
    // The shift pushes each channel's lowest bit into the channel below, and the mask drops it:
    // 0x00FF01FF becomes 0x007F80FF, then 0x007F007F.
    constexpr uint32_t kHalfOfEachChannel = 0x007F7F7F;  // after a shift right by one
    for (int y = 0; y < picture.height(); ++y) {
        const uint32_t* in = picture.row(y);
        uint32_t* out = dimmed.row(y);
        for (int x = 0; x < picture.width(); ++x) out[x] = (in[x] >> 1) & kHalfOfEachChannel;
    }
}

}  // namespace zoop
