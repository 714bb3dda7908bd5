// A Juxlow board with a display over probe sheets and a virtual clock, so a test can
// run the interrupt hook, count the frames it draws and read where every pixel came from.
#pragma once

#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_program.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "raster/probe_sheet.h"
#include "tests/support/board_rig.h"

namespace zoop::testing {

struct JuxlowRig : BoardRig<JuxlowBoard> {
    JuxlowRig() {
        makeFrameSurfaces(juxlowProgram, display);
        juxlow::objectSheet(display) = makeProbeSheet(
            juxlow::kObjectSheetId, juxlow::kObjectSheetWidth, juxlow::kObjectSheetHeight);
        juxlow::maskSheet(display) = makeProbeSheet(juxlow::kMaskSheetId, juxlow::kMaskSheetWidth,
                                                    juxlow::kMaskSheetHeight);
        attachDisplay();
    }

    // Writes through the board's own bus operation.
    void write(int address, int value) { board.writeByte(address, value); }
    void setTile(int offset, int tileCode) { write(JuxlowBoard::kTileRam + offset, tileCode); }
    void setScroll(int column, int value) {
        write(JuxlowBoard::kColumnRegisters + 2 * column, value);
    }
    void setColour(int column, int value) {
        write(JuxlowBoard::kColumnRegisters + 2 * column + 1, value);
    }
    void setSprite(int slot, int p0, int p1, int p2, int p3) {
        const int base = JuxlowBoard::kSpriteRegisters + 4 * slot;
        write(base, p0);
        write(base + 1, p1);
        write(base + 2, p2);
        write(base + 3, p3);
    }
    // Every column unscrolled and every sprite slot off, as a program starts out.
    void clearRegisters() {
        for (int column = 0; column < 32; ++column) setScroll(column, 0);
        for (int slot = 0; slot < 8; ++slot) setSprite(slot, 0, 0, 0, 0);
    }

    const Surface& present() const { return display.presentSurface; }
};

}  // namespace zoop::testing
