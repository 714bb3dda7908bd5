// Hobarth frames drawn from probe sheets: each pixel of the frame tells which sheet
// pixel landed there.
#include <gtest/gtest.h>

#include <string>

#include "tests/boards/hobarth/hobarth_fixture.h"
#include "tests/support/probe_checks.h"
#include "tests/support/repeated_frame_checks.h"

namespace zoop {
namespace {

using namespace hobarth;
using testing::expectProbeBlock;
using testing::HobarthRig;
using testing::litPixels;

// The 2 x 2 window pixels from (x, y) must carry the tile sheet's cell for this code. colourRow is
// a row of the sheet with the palette bank already counted in, so callers get it from
// tileColourRow(bank, colour code) and don't pass a bare colour code.
void expectTile(const Surface& surface, int x, int y, int code, int colourRow) {
    expectProbeBlock(surface, x, y, 2, 2, kTileSheetId, tileCell(code, colourRow));
}

// As expectTile(), for the 4 x 4 sprite cells. The position may hang over the window's edge: the
// cases below use x = -2 and y = 61.
void expectSprite(const Surface& surface, int x, int y, int code, int colourRow) {
    expectProbeBlock(surface, x, y, 4, 4, kSpriteSheetId, spriteCell(code, colourRow));
}

// An offset is 32 x row + column, and the picture is turned: rows run from right to left and
// columns from top to bottom, so x = 62 - 2 x row and y = 2 x column. For 0x097 = 151 = 4 x 32 +
// 23 that gives x = 62 - 8 = 54 and y = 46. The colour code depends on the column and not on the
// tile code.
TEST(HobarthVideo, EachOffsetLandsOnItsCellInItsColumnsColour) {
    // clang-format off
    const struct {
        int offset;
        int x, y;        // window pixel of the cell's top-left corner
        int colourCode;  // fixed by the cell's column
    } cases[] = {
        {0x000, 62, 0, 0},   // row 0 on the right edge, column 0 at the top
        {0x3FF, 0, 62, 3},   // row 31, column 31: bottom-left
        {0x3E0, 0, 0, 0},    // row 31, column 0: top-left
        {0x01F, 62, 62, 3},  // row 0, column 31: bottom-right
        {0x021, 60, 2, 1},   // row 1, column 1
        {0x097, 54, 46, 5},  // row 4, column 23
        {0x2EB, 16, 22, 3},  // row 23, column 11
    };
    // clang-format on
    for (int bank = 0; bank < kPaletteBanks; ++bank) {
        for (const auto& c : cases) {
            SCOPED_TRACE("offset " + std::to_string(c.offset) + ", bank " + std::to_string(bank));
            HobarthRig rig;
            rig.clearSprites();
            // The bank is set before the frame because it is applied when a cell is drawn, not
            // when it is written.
            rig.board.paletteBank = bank;
            rig.board.writeByte(0x7400 + c.offset, 0x41);
            rig.renderFrame();
            expectTile(rig.display.presentSurface, c.x, c.y, 0x41,
                       tileColourRow(bank, c.colourCode));
            // Four lit pixels are one 2 x 2 cell, so the cells that were not written have stayed
            // undrawn.
            EXPECT_EQ(litPixels(rig.display.presentSurface), 4);
            EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
        }
    }
    // Code 0x41 at 0x7400 comes from sheet pixel (130, 32 x bank).
    EXPECT_EQ(tileCell(0x41, 0).x, 130);
    EXPECT_EQ(tileCell(0, tileColourRow(3, 0)).y, 96);
}

// A bank write marks no cell. A tile takes the bank in force when it is drawn and keeps those
// colours in the background until something marks it again.
TEST(HobarthVideo, BankChangeRecoloursOnlyCellsDrawnAfterIt) {
    HobarthRig rig;
    rig.clearSprites();
    rig.board.writeByte(0x7400, 0x41);
    rig.renderFrame();
    rig.board.writeByte(0x7D86, 0x01);  // bank 1
    rig.renderFrame();
    const Surface& present = rig.display.presentSurface;
    expectTile(present, 62, 0, 0x41, tileColourRow(0, 0));  // still as drawn

    rig.board.writeByte(0x7421, 0x42);  // row 1, column 1
    rig.board.writeByte(0x7400, 0x41);  // the same code again is marked and redrawn
    rig.renderFrame();
    expectTile(present, 60, 2, 0x42, tileColourRow(1, 1));
    expectTile(present, 62, 0, 0x41, tileColourRow(1, 0));
    // Every renderFrame() call paces a frame, including the second, which had no cell to redraw.
    EXPECT_EQ(rig.framesPaced, 3);
}

TEST(HobarthVideo, CellsAreDrawnWithTheCodeTheyHoldAtDrawingTime) {
    HobarthRig rig;
    rig.clearSprites();
    rig.board.writeByte(0x7400, 0x41);
    // The list holds which cell to redraw, not what to draw there: the code is read from memory
    // during the frame, so the later 0x43 wins over the 0x41 that marked the cell.
    rig.board.memory[0x7400] = 0x43;  // changed behind the list's back
    rig.renderFrame();
    expectTile(rig.display.presentSurface, 62, 0, 0x43, 0);
    // The background keeps the cell in later frames without marking it again.
    rig.renderFrame();
    expectTile(rig.display.presentSurface, 62, 0, 0x43, 0);
    expectTile(rig.display.backgroundSurface, 62, 0, 0x43, 0);
}

// Once the list is full each write replaces its last entry; the next frame draws the
// cells whose entries were replaced as well, and no cell that never lost one.
TEST(HobarthVideo, AfterAFullListTheCellsReplacedAreRedrawnAndNoOthers) {
    HobarthRig rig;
    rig.clearSprites();
    for (int write = 0; write < 4095 - 1; ++write) {
        rig.board.writeByte(0x7400, 0x20);
    }
    rig.board.writeByte(0x7405, 0x45);  // the last entry ...
    rig.board.writeByte(0x7406, 0x46);  // ... replaced by this one
    rig.renderFrame();
    const Surface& present = rig.display.presentSurface;
    expectTile(present, 62, 10, 0x45, tileColourRow(0, 6));
    expectTile(present, 62, 12, 0x46, tileColourRow(0, 4));
    EXPECT_EQ(litPixels(present), 3 * 4);  // 0x7400, 0x7405 and 0x7406: nothing else
    EXPECT_FALSE(rig.board.dirtyList.cellsLost());
    EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
}

// A cell drawn before a palette bank change keeps its colours through a frame whose list
// overflowed with another cell.
TEST(HobarthVideo, AnOverflowRecoloursNoCellItDidNotTouch) {
    HobarthRig rig;
    rig.clearSprites();
    rig.board.writeByte(0x7400, 0x41);
    rig.renderFrame();
    rig.board.writeByte(0x7D86, 0x01);  // bank 1
    for (int write = 0; write < 4096; ++write) rig.board.writeByte(0x7401, 0x42);
    rig.renderFrame();
    const Surface& present = rig.display.presentSurface;
    expectTile(present, 62, 0, 0x41, tileColourRow(0, 0));  // still as drawn
    expectTile(present, 62, 2, 0x42, tileColourRow(1, 1));
    EXPECT_EQ(litPixels(present), 2 * 4);
}

// The expected places follow x = (b0 - 7) / 4 and y = (b3 - 8) / 4, rounded down: b0 = 0x47 = 71
// gives 16, b0 = 1 gives -2, and b3 = 0x30 = 48 gives 10. The low seven bits of b1 are the code
// and the low four of b2 the colour.
TEST(HobarthVideo, SpritesLandByTheirPositionBytes) {
    // clang-format off
    const struct {
        const char* what;
        int b0, b1, b2, b3;
        int x, y, code, colourRow;
    } cases[] = {
        {"top-left corner", 7, 0x05, 0x02, 8, 0, 0, 0x05, 2},
        {"half off the left edge", 1, 0x05, 0x02, 8, -2, 0, 0x05, 2},
        {"bit 7 of b1 picks the mirrored rows", 0x47, 0x85, 0x0F, 0x30, 16, 10, 0x05, 64 + 15},
        {"bits 4, 5 and 7 of b2 change nothing", 0x47, 0x7F, 0xB3, 0x30, 16, 10, 0x7F, 3},
        {"bottom-right, clipped", 255, 0x01, 0x00, 255, 62, 61, 0x01, 0},
    };
    // clang-format on
    for (int bank : {0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", bank " + std::to_string(bank));
            HobarthRig rig;
            rig.clearSprites();
            rig.board.paletteBank = bank;
            rig.setSprite(40, c.b0, c.b1, c.b2, c.b3);
            rig.renderFrame();
            // The bank shifts the sheet row by kColourCodes, for plain and mirrored sprites alike.
            const int colourRow = c.colourRow + kColourCodes * bank;
            expectSprite(rig.display.presentSurface, c.x, c.y, c.code, colourRow);
            expectSprite(rig.display.compositeSurface, c.x, c.y, c.code, colourRow);
            EXPECT_EQ(litPixels(rig.display.backgroundSurface), 0);  // sprites stay off it
        }
    }
}

TEST(HobarthVideo, EmptySlotsAndCodesBeyondTheSheetDrawNothing) {
    HobarthRig rig;
    rig.clearSprites();
    // The other three bytes would make a visible sprite, so b0 alone decides that the slot is
    // empty.
    rig.setSprite(0, 0, 0x05, 0x02, 0x40);  // b0 = 0: empty whatever the rest holds
    rig.setSprite(95, 0, 0xFF, 0xFF, 0xFF);
    // This slot is in use, with a position inside the window; its code alone keeps it out of the
    // frame.
    rig.setSprite(10, 0x40, 0x05, 0x42, 0x40);  // bit 6 of b2: code 0x85, past the sheet
    rig.renderFrame();
    EXPECT_EQ(litPixels(rig.display.presentSurface), 0);
}

TEST(HobarthVideo, SpritesAreOredOverTheBackgroundAndEachOther) {
    HobarthRig rig;
    rig.clearSprites();
    rig.board.writeByte(0x7400 + 0x3E0, 0x41);  // the top-left cell
    rig.setSprite(3, 7, 0x05, 0x02, 8);         // at (0, 0)
    rig.setSprite(60, 11, 0x06, 0x01, 8);       // at (1, 0), over part of it
    rig.renderFrame();
    const Surface& tiles = rig.display.tileSheet;
    const Surface& sprites = rig.display.spriteSheet;
    const Surface& present = rig.display.presentSurface;
    const int tileLeft = tileCell(0x41, 0).x;
    const int first = spriteCell(0x05, 0).x, second = spriteCell(0x06, 0).x;
    // A cell's x depends on the code and its y on the colour row, so each can be looked up with 0
    // for the other.
    const int firstTop = spriteCell(0, 2).y, secondTop = spriteCell(0, 1).y;
    EXPECT_EQ(present.getPixel(0, 0),
              tiles.getPixel(tileLeft, 0) | sprites.getPixel(first, firstTop));
    // All three overlap here: the tile covers x 0 to 1, the first sprite 0 to 3 and the second 1
    // to 4. Pixel (1, 1) is therefore the second sprite's own pixel (0, 1).
    EXPECT_EQ(present.getPixel(1, 1), tiles.getPixel(tileLeft + 1, 1) |
                                          sprites.getPixel(first + 1, firstTop + 1) |
                                          sprites.getPixel(second, secondTop + 1));
    // Column 4 is past the tile and the first sprite, so the second sprite's last pixel stands
    // unmixed.
    EXPECT_EQ(present.getPixel(4, 3), sprites.getPixel(second + 3, secondTop + 3));
    EXPECT_EQ(present.getPixel(5, 0), 0u);
}

TEST(HobarthVideo, AChangeShowsAfterAFrameThatChangedNothing) {
    using Rig = HobarthRig;
    // The bank change shows through the sprite, since a tile already drawn keeps its colours. The
    // moved sprite needs b3 to grow by 4 to shift one window pixel, from y 10 to y 11.
    testing::expectChangesShowAfterUnchangedFrame<Rig>(
        [](Rig& rig) {
            rig.clearSprites();
            rig.board.writeByte(0x7400, 0x41);
            rig.setSprite(40, 0x47, 0x05, 0x02, 0x30);
        },
        {
            {"a cell written", [](Rig& rig) { rig.board.writeByte(0x7421, 0x42); }},
            {"the sprite moved", [](Rig& rig) { rig.setSprite(40, 0x47, 0x05, 0x02, 0x34); }},
            {"its code", [](Rig& rig) { rig.setSprite(40, 0x47, 0x06, 0x02, 0x30); }},
            {"its colour", [](Rig& rig) { rig.setSprite(40, 0x47, 0x05, 0x03, 0x30); }},
            {"another slot shown", [](Rig& rig) { rig.setSprite(41, 0x67, 0x05, 0x02, 0x30); }},
            {"the sprite gone", [](Rig& rig) { rig.setSprite(40, 0, 0x05, 0x02, 0x30); }},
            {"the palette bank", [](Rig& rig) { rig.board.writeByte(0x7D86, 0x01); }},
        });
}

}  // namespace
}  // namespace zoop
