// A Quarble board with a display over probe sheets and a fake clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_program.h"
#include "boards/quarble/quarble_sheets.h"
#include "raster/probe_sheet.h"
#include "tests/support/board_rig.h"

namespace zoop::testing {

struct QuarbleRig : BoardRig<QuarbleBoard> {
    QuarbleRig() {
        makeFrameSurfaces(quarbleProgram, display);
        display.tileSheet = makeProbeSheet(quarble::kTileSheetId, quarble::kTileSheetWidth,
                                           quarble::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(quarble::kSpriteSheetId, quarble::kSpriteSheetWidth,
                                             quarble::kSpriteSheetHeight);
        attachDisplay();
    }

    // Writes a cell's tile code and colour through the board's own bus operation.
    void setCell(int offset, int tileCode, int colour) {
        board.writeByte(QuarbleBoard::kTileRam + offset, tileCode);
        board.writeByte(QuarbleBoard::kColourRam + offset, colour);
    }

    void setSprite(int slot, int attribute, int colour, int horizontal, int vertical) {
        board.writeByte(QuarbleBoard::kSpriteAttributes + 2 * slot, attribute);
        board.writeByte(QuarbleBoard::kSpriteAttributes + 2 * slot + 1, colour);
        board.writeByte(QuarbleBoard::kSpriteCoordinates + 2 * slot, horizontal);
        board.writeByte(QuarbleBoard::kSpriteCoordinates + 2 * slot + 1, vertical);
    }
};

}  // namespace zoop::testing
