// The part every board's test rig shares: a board, a display with a frame pacer over a
// fake clock that counts the frames it paces, and renderFrame. A board's rig derives
// from it, sizes the surfaces, hangs its probe sheets and attaches the display:
//
//     struct QuarbleRig : BoardRig<QuarbleBoard> {
//         QuarbleRig() { makeFrameSurfaces(quarbleProgram, display); ...; attachDisplay(); }
//     };
#pragma once

#include "raster/display.h"
#include "raster/pacing.h"
#include "tests/support/fake_clock.h"

namespace zoop::testing {

template <class Board>
struct BoardRig {
    BoardRig() : pacer(clock, [this] { ++framesPaced; }) {}
    BoardRig(const BoardRig&) = delete;
    BoardRig& operator=(const BoardRig&) = delete;

    // Paces the display with the rig's pacer and hands it to the board.
    void attachDisplay() {
        display.pacer = &pacer;
        board.attachDisplay(display);
    }

    void renderFrame() { board.renderFrame(display); }

    Board board;
    FakeClock clock;
    int framesPaced = 0;
    FramePacer pacer;
    Display display;
};

}  // namespace zoop::testing
