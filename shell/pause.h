// Pause: the player's key stops the machine at the next slice end and the same key
// lets it go on. While it stands still the emulation thread runs no instruction; it
// waits out one frame period after another, asking for a repaint after each, so the
// window keeps showing (dimmed) and a stop request still ends the thread at once.
//
//     PauseGate pause;
//     pause.toggle();                                   // user-interface thread
//     pause.holdWhilePaused(machine, pacer);            // emulation thread, slice end
//     if (pause.paused()) dimPicture(picture, shown);   // painting
#pragma once

#include <atomic>

#include "core/z80.h"
#include "raster/pacing.h"
#include "raster/surface.h"

namespace zoop {

class PauseGate {
public:
    void toggle() { isPaused.store(!isPaused.load()); }
    bool paused() const { return isPaused.load(); }

    // Returns at once when not paused; else once resumed or the machine's stop is
    // requested. Each period waited counts as a paced frame of the pacer.
    void holdWhilePaused(const Z80& machine, FramePacer& pacer) const;

private:
    std::atomic<bool> isPaused{false};
};

// The picture as a paused window shows it: every colour at half its brightness.
void dimPicture(const Surface& picture, Surface& dimmed);

}  // namespace zoop
