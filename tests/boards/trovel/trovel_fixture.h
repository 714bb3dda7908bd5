// A Trovel board with a display over probe sheets and a fake clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_program.h"
#include "boards/trovel/trovel_sheets.h"
#include "raster/probe_sheet.h"
#include "tests/support/board_rig.h"

namespace zoop::testing {

struct TrovelRig : BoardRig<TrovelBoard> {
    TrovelRig() {
        makeFrameSurfaces(trovelProgram, display);
        display.tileSheet = makeProbeSheet(trovel::kTileSheetId, trovel::kTileSheetWidth,
                                           trovel::kTileSheetHeight);
        display.spriteSheet = makeProbeSheet(trovel::kSpriteSheetId, trovel::kSpriteSheetWidth,
                                             trovel::kSpriteSheetHeight);
        attachDisplay();
    }

    // Writes a cell's tile code and colour through the board's own bus operation.
    void setCell(int offset, int tileCode, int colour) {
        board.writeByte(TrovelBoard::kTileRam + offset, tileCode);
        board.writeByte(TrovelBoard::kColourRam + offset, colour);
    }

    void setSprite(int slot, int attribute, int colour, int x, int y) {
        board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot, attribute);
        board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot + 1, colour);
        board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot, x);
        board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot + 1, y);
    }
};

}  // namespace zoop::testing
