// A Hobarth board with a display over probe sheets and a fake clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include "boards/common/tile_sprite_frame.h"
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_program.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "raster/probe_sheet.h"
#include "tests/support/board_rig.h"

namespace zoop::testing {

struct HobarthRig : BoardRig<HobarthBoard> {
    HobarthRig() {
        makeFrameSurfaces(hobarthProgram, display);
        display.tileSheet = makeProbeSheet(hobarth::kTileSheetId, hobarth::kTileSheetWidth,
                                           hobarth::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(hobarth::kSpriteSheetId, hobarth::kSpriteSheetWidth,
                                             hobarth::kSpriteSheetHeight);
        attachDisplay();
    }

    void setSprite(int slot, int b0, int b1, int b2, int b3) {
        const int address = kSpriteTable + kSpriteSlotBytes * slot;
        board.writeByte(address, b0);
        board.writeByte(address + 1, b1);
        board.writeByte(address + 2, b2);
        board.writeByte(address + 3, b3);
    }

    // Every sprite slot empty (the memory image starts with 0xFF everywhere).
    void clearSprites() {
        for (int slot = 0; slot < kSpriteSlots; ++slot) setSprite(slot, 0, 0, 0, 0);
    }
};

}  // namespace zoop::testing
