// A Pellorin board with a display over probe sheets and a fake clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include "boards/common/tile_sprite_frame.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_program.h"
#include "boards/pellorin/pellorin_sheets.h"
#include "raster/probe_sheet.h"
#include "tests/support/board_rig.h"

namespace zoop::testing {

struct PellorinRig : BoardRig<PellorinBoard> {
    PellorinRig() {
        makeFrameSurfaces(pellorinProgram, display);
        display.tileSheet = makeProbeSheet(pellorin::kTileSheetId, pellorin::kTileSheetWidth,
                                           pellorin::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(pellorin::kSpriteSheetId, pellorin::kSpriteSheetWidth,
                                             pellorin::kSpriteSheetHeight);
        attachDisplay();
        // Every sprite slot empty (the memory image starts with 0xFF everywhere).
        for (int slot = 0; slot < kSpriteSlots; ++slot) setSprite(slot, 0, 0, 0, 0);
    }

    void setSprite(int slot, int b0, int b1, int b2, int b3) {
        const int address = kSpriteTable + kSpriteSlotBytes * slot;
        board.writeByte(address, b0);
        board.writeByte(address + 1, b1);
        board.writeByte(address + 2, b2);
        board.writeByte(address + 3, b3);
    }
};

}  // namespace zoop::testing
