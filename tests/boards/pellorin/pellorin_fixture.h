// A Pellorin board with a display over probe sheets and a virtual clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include <cstdint>

#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_sheets.h"
#include "shell/display.h"
#include "shell/probe_sheet.h"

namespace zoop::testing {

class VirtualClock : public MillisecondClock {
public:
    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override { now += ms; }
    uint32_t now = 1000;
};

struct PellorinRig {
    PellorinRig() : pacer(clock, [this] { ++framesPaced; }) {
        using Sheets = PellorinSheets;
        display.presentSurface = Surface(64, 56);
        display.backgroundSurface = Surface(64, 64);
        display.compositeSurface = Surface(64, 64);
        display.tileSheet =
            makeProbeSheet(Sheets::kTileSheetId, Sheets::kTileSheetWidth, Sheets::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(Sheets::kSpriteSheetId, Sheets::kSpriteSheetWidth,
                                             Sheets::kSpriteSheetHeight);
        display.pacer = &pacer;
        board.attachDisplay(display);
        // Every sprite slot empty (the memory image starts with 0xFF everywhere).
        for (int slot = 0; slot < 96; ++slot) setSprite(slot, 0, 0, 0, 0);
    }

    void setSprite(int slot, int b0, int b1, int b2, int b3) {
        const int address = 0x6900 + 4 * slot;
        board.writeByte(address, b0);
        board.writeByte(address + 1, b1);
        board.writeByte(address + 2, b2);
        board.writeByte(address + 3, b3);
    }

    void renderFrame() { board.renderFrame(display); }

    PellorinBoard board;
    VirtualClock clock;
    int framesPaced = 0;
    FramePacer pacer;
    Display display;
};

}  // namespace zoop::testing
