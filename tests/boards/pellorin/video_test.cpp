// Pellorin frames drawn from probe sheets: each pixel of the frame tells which sheet
// pixel landed there.
#include <gtest/gtest.h>

#include <string>

#include "tests/boards/pellorin/pellorin_fixture.h"
#include "tests/support/probe_checks.h"
#include "tests/support/repeated_frame_checks.h"

namespace zoop {
namespace {

using namespace pellorin;
using testing::expectProbeBlock;
using testing::litPixels;
using testing::PellorinRig;

// Each case builds a fresh rig, writes video RAM, latches or sprite slots through the board,
// renders a frame and compares small blocks of the surfaces with the probe sheets. Tiles are
// checked on the background or composite surface as well as in the window, which starts 4 rows
// further down, while sprites are checked in the window alone. Counts of lit pixels then show that
// nothing else was drawn, which works only while the other cells stay unmarked and the other slots
// empty.
constexpr int kWindowTop = 4;  // composite row shown at window row 0

// Looks in colour variant 0 of the tile sheet, so a tile drawn in another variant fails.
void expectTile(const Surface& surface, int x, int y, int index) {
    expectProbeBlock(surface, x, y, 2, 2, kTileSheetId, tileCell(index, 0));
}

void expectSprite(const Surface& surface, int x, int y, int code, int row) {
    expectProbeBlock(surface, x, y, 4, 4, kSpriteSheetId, spriteCell(code, row));
}

TEST(PellorinVideo, CellsLandHalfATurnRoundFromTheirBanksSet) {
    // clang-format off
    const struct {
        // Row is offset / 32 and column offset % 32; the cell lands at x = 2 * (31 - column), y =
        // 2 * (31 - row). For 0x1A5 that is row 13, column 5: x 52, y 36.
        int offset;
        int x, y;  // composite pixel of the cell's top-left corner
    } cases[] = {
        {0x040, 62, 58},  // row 2, column 0: the window's bottom-right cell
        {0x3A0, 62, 4},   // row 29, column 0: the window's top-right cell
        {0x05F, 0, 58},   // row 2, column 31: bottom-left
        {0x3BF, 0, 4},    // row 29, column 31: top-left
        {0x1A5, 52, 36},  // row 13, column 5
    };
    // clang-format on
    for (int bank = 0; bank < kTileBanks; ++bank) {
        for (const auto& c : cases) {
            SCOPED_TRACE("offset " + std::to_string(c.offset) + ", tile bank " +
                         std::to_string(bank));
            PellorinRig rig;
            rig.board.writeByte(0x7E80, bank);
            // Switching to bank 1 has marked all 1024 cells, which hold 0xFF. Emptying the list
            // leaves only the cell written below to be drawn, as the count of 4 lit pixels needs.
            rig.board.dirtyList.empty();
            rig.board.paletteBank = 1;  // tiles take no palette bank
            rig.board.writeByte(0x7400 + c.offset, 0x41);
            rig.renderFrame();
            const int index = tileIndex(0x41, bank);
            expectTile(rig.display.compositeSurface, c.x, c.y, index);
            expectTile(rig.display.presentSurface, c.x, c.y - kWindowTop, index);
            EXPECT_EQ(litPixels(rig.display.presentSurface), 4);
        }
    }
    // Code 0x41 at 0x7440 comes from sheet pixel x 130 in bank 0 and 642 in bank 1.
    EXPECT_EQ(tileCell(tileIndex(0x41, 0), 0).x, 130);
    // The loop takes its expected positions from these same helpers, so the plain numbers here
    // catch a mistake in the helpers themselves: 2 * 0x41 = 130 and 2 * (256 + 0x41) = 642.
    EXPECT_EQ(tileCell(tileIndex(0x41, 1), 0).x, 642);
}

// Once the list is full each write replaces its last entry; the next frame draws the
// cells whose entries were replaced, and no cell that never lost one.
TEST(PellorinVideo, AfterAFullListTheCellsReplacedAreRedrawnAndNoOthers) {
    // Only a change of a code is listed: the writes alternate, ending with 0x41.
    PellorinRig rig;
    rig.board.dirtyList.empty();
    for (int write = 0; write < 4095 - 1; ++write) {
        rig.board.writeByte(0x7400 + 0x1A5, write % 2 ? 0x41 : 0x42);
    }
    ASSERT_EQ(rig.board.dirtyList.dirtyCount, 4094);
    rig.board.writeByte(0x7400 + 0x040, 0x41);  // the last entry ...
    rig.board.writeByte(0x7400 + 0x3A0, 0x41);  // ... replaced by this one
    rig.renderFrame();
    const int index = tileIndex(0x41, 0);
    expectTile(rig.display.compositeSurface, 52, 36, index);
    expectTile(rig.display.compositeSurface, 62, 58, index);
    expectTile(rig.display.compositeSurface, 62, 4, index);
    EXPECT_EQ(litPixels(rig.display.presentSurface), 3 * 4);

    // 4096 writes of one cell draw that cell alone, not its neighbour, whose code (put
    // into video RAM past writeByte) was never listed.
    PellorinRig flooded;
    flooded.board.dirtyList.empty();
    flooded.board.memory[0x7400 + 0x1A6] = 0x41;
    for (int write = 0; write < 4096; ++write) {
        flooded.board.writeByte(0x7400 + 0x1A5, write % 2 ? 0x41 : 0x42);
    }
    flooded.renderFrame();
    expectTile(flooded.display.compositeSurface, 52, 36, index);
    EXPECT_EQ(litPixels(flooded.display.presentSurface), 4);
}

TEST(PellorinVideo, RowsZeroOneThirtyAndThirtyOneAreOutOfTheWindow) {
    // These are corner cells of the four hidden rows: rows 0 and 1 land at composite y 62 and 60,
    // rows 30 and 31 at y 2 and 0, while the window shows composite rows 4 to 59.
    for (int offset : {0x000, 0x03F, 0x3C0, 0x3FF}) {
        SCOPED_TRACE(offset);
        PellorinRig rig;
        rig.board.writeByte(0x7400 + offset, 0x41);
        rig.renderFrame();
        // The tile has to be on the background, or the empty window would also pass if the cell
        // had never been drawn.
        EXPECT_EQ(litPixels(rig.display.backgroundSurface), 4);
        EXPECT_EQ(litPixels(rig.display.presentSurface), 0);
    }
    PellorinRig rig;
    rig.board.writeByte(0x7400, 0x41);
    rig.renderFrame();
    expectTile(rig.display.compositeSurface, 62, 62, 0x41);
}

TEST(PellorinVideo, ATileBankChangeRedrawsThePictureInTheOtherSet) {
    PellorinRig rig;
    rig.board.writeByte(0x7440, 0x41);
    rig.board.writeByte(0x7441, 0x42);  // column 1: composite x 60
    rig.renderFrame();
    // No cell is written between the two frames; the bank change alone marks every cell for
    // drawing. The unwritten cells, still 0xFF, are drawn as well, so lit pixels are not counted
    // here.
    rig.board.writeByte(0x7E80, 0x01);
    rig.renderFrame();
    expectTile(rig.display.presentSurface, 62, 54, 0x141);
    expectTile(rig.display.presentSurface, 60, 54, 0x142);
    EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
}

TEST(PellorinVideo, SpritesLandByTheirBytes) {
    // clang-format off
    const struct {
        const char* what;
        // b0 gives y = (b0 - 24) / 4 and b3 gives x = (248 - b3) / 4, rounded down: 255 gives -7 /
        // 4, so x is -2. In b1, bit 6 turns the sprite upside down, bit 7 mirrors it and the low
        // bits are the colour code: 0xC5 is variant 3, colour 5. b2 is the code.
        int b0, b1, b2, b3;
        int x, y;  // window pixel
        int code, variant, colourCode;
    } cases[] = {
        {"top-left corner", 24, 0x03, 0x10, 248, 0, 0, 0x10, 0, 3},
        {"half off the left edge", 24, 0x03, 0x10, 255, -2, 0, 0x10, 0, 3},
        {"upside down", 40, 0x41, 0xFE, 200, 12, 4, 0xFE, 1, 1},
        {"mirrored, bits 4 and 5 ignored", 40, 0xB2, 0x07, 200, 12, 4, 0x07, 2, 2},
        {"upside down and mirrored", 100, 0xC5, 0x80, 100, 37, 19, 0x80, 3, 5},
    };
    // clang-format on
    for (int bank : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", palette bank " + std::to_string(bank));
            PellorinRig rig;
            rig.board.writeByte(0x7E83, bank);
            rig.setSprite(50, c.b0, c.b1, c.b2, c.b3);
            rig.renderFrame();
            expectSprite(rig.display.presentSurface, c.x, c.y, c.code,
                         spriteRow(c.variant, bank, c.colourCode));
            // Sprites must stay off the background, which is kept from frame to frame; one drawn
            // there would leave a trail when it moves.
            EXPECT_EQ(litPixels(rig.display.backgroundSurface), 0);
        }
    }
    // Fixes the row layout in plain numbers: 32 rows to a variant and 16 to a palette bank.
    EXPECT_EQ(spriteRow(3, 1, 5), 96 + 16 + 5);
}

TEST(PellorinVideo, PaletteBankRecoloursSpritesOnlyAndEmptySlotsDrawNothing) {
    PellorinRig rig;
    rig.board.writeByte(0x7440, 0x41);
    rig.setSprite(0, 0, 0x05, 0x20, 100);  // b0 = 0: empty whatever the rest holds
    rig.setSprite(95, 0, 0xFF, 0xFF, 0xFF);
    rig.renderFrame();
    // The 4 lit pixels are the tile's own, so neither slot has drawn anything.
    EXPECT_EQ(litPixels(rig.display.presentSurface), 4);

    rig.setSprite(1, 24, 0x02, 0x30, 248);
    rig.board.writeByte(0x7E83, 0x01);
    // A different code makes the cell be drawn again while palette bank 1 is set. Left alone, it
    // could keep its picture from the first frame and the check below would prove nothing.
    rig.board.writeByte(0x7440, 0x42);
    rig.renderFrame();
    expectSprite(rig.display.presentSurface, 0, 0, 0x30, spriteRow(0, 1, 2));
    expectTile(rig.display.presentSurface, 62, 54, 0x42);  // still the first colour variant
}

TEST(PellorinVideo, AChangeShowsAfterAFrameThatChangedNothing) {
    using Rig = PellorinRig;
    testing::expectChangesShowAfterUnchangedFrame<Rig>(
        [](Rig& rig) {
            // Offset 0x42 is row 2, column 2, shown at window (58, 54). The sprite below lies at
            // (10, 10), clear of it, so both can be seen to change.
            rig.board.writeByte(PellorinBoard::kVideoRam + 0x42, 0x41);
            // Four steps of the last byte make one pixel: 0xD0 puts the sprite at x 10, and the
            // move to 0xD4 puts it at x 9. A smaller step might not change the frame.
            rig.setSprite(1, 0x40, 0x02, 0x30, 0xD0);
        },
        {
            {"a cell written",
             [](Rig& rig) { rig.board.writeByte(PellorinBoard::kVideoRam + 0x63, 0x42); }},
            {"the sprite moved", [](Rig& rig) { rig.setSprite(1, 0x40, 0x02, 0x30, 0xD4); }},
            {"its colour", [](Rig& rig) { rig.setSprite(1, 0x40, 0x03, 0x30, 0xD0); }},
            {"its code", [](Rig& rig) { rig.setSprite(1, 0x40, 0x02, 0x31, 0xD0); }},
            {"the sprite gone", [](Rig& rig) { rig.setSprite(1, 0, 0x02, 0x30, 0xD0); }},
            {"the palette bank",
             [](Rig& rig) { rig.board.writeByte(PellorinBoard::kPaletteBankLatch, 0x01); }},
            {"the tile bank",
             [](Rig& rig) { rig.board.writeByte(PellorinBoard::kTileBankLatch, 0x01); }},
        });
}

}  // namespace
}  // namespace zoop
