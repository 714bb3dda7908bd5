// A Hobarth board with a display over probe sheets and a fake clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include <cstdint>

#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "shell/display.h"
#include "shell/probe_sheet.h"
#include "tests/support/fake_clock.h"

namespace zoop::testing {

struct HobarthRig {
    HobarthRig() : pacer(clock, [this] { ++framesPaced; }) {
        display.presentSurface = Surface(64, 64);
        display.backgroundSurface = Surface(64, 64);
        display.compositeSurface = Surface(64, 64);
        display.tileSheet = makeProbeSheet(hobarth::kTileSheetId, hobarth::kTileSheetWidth,
                                           hobarth::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(hobarth::kSpriteSheetId, hobarth::kSpriteSheetWidth,
                                             hobarth::kSpriteSheetHeight);
        display.pacer = &pacer;
        board.attachDisplay(display);
    }

    void setSprite(int slot, int b0, int b1, int b2, int b3) {
        const int address = 0x6900 + 4 * slot;
        board.writeByte(address, b0);
        board.writeByte(address + 1, b1);
        board.writeByte(address + 2, b2);
        board.writeByte(address + 3, b3);
    }

    // Every sprite slot empty (the memory image starts with 0xFF everywhere).
    void clearSprites() {
        for (int slot = 0; slot < 96; ++slot) setSprite(slot, 0, 0, 0, 0);
    }

    void renderFrame() { board.renderFrame(display); }

    HobarthBoard board;
    FakeClock clock;
    int framesPaced = 0;
    FramePacer pacer;
    Display display;
};

}  // namespace zoop::testing
