// Quarble frames drawn from probe sheets: each pixel of the frame tells which sheet
// pixel landed there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/boards/quarble/quarble_fixture.h"
#include "tests/support/probe_checks.h"
#include "tests/support/repeated_frame_checks.h"

namespace zoop {
namespace {

using namespace quarble;
using testing::expectProbeBlock;
using testing::litPixels;
using testing::QuarbleRig;

void expectTile(const Surface& surface, int column, int row, int tileCode, int colour) {
    expectProbeBlock(surface, kTileCellPixels * column, kTileCellPixels * row, kTileCellPixels,
                     kTileCellPixels, kTileSheetId, tileCell(tileCode, colour));
}

TEST(QuarbleSheets, CellsLieWhereTheSheetsHoldThem) {
    EXPECT_EQ(tileCell(0x5A, 7), (SheetCell{180, 14}));
    EXPECT_EQ(tileCell(255, 31), (SheetCell{510, 62}));  // the last cell ends at the sheet's corner
    EXPECT_EQ(spriteCell(0x21, 0, 0x0B), (SheetCell{132, 44}));
    EXPECT_EQ(spriteCell(0x21, 2, 0x0B), (SheetCell{132, 300}));  // band 2 starts at row 256
    EXPECT_EQ(spriteCell(63, 3, 31), (SheetCell{252, 508}));
}

TEST(QuarbleVideo, EachOffsetLandsOnItsScreenCell) {
    const struct {
        int offset, column, row;
    } cases[] = {
        {0x040, 27, 2},  {0x3BF, 0, 33}, {0x05F, 27, 33}, {0x3A0, 0, 2},   // playfield corners
        {0x002, 27, 34}, {0x03D, 0, 35}, {0x022, 27, 35}, {0x01D, 0, 34},  // bottom rows
        {0x3C2, 27, 0},  {0x3FD, 0, 1},  {0x3E2, 27, 1},  {0x3DD, 0, 0},   // top rows
        {0x000, 27, 0},  {0x021, 27, 0}, {0x3DE, 27, 0},  {0x3FF, 27, 0},  // unseen offsets
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset));
        QuarbleRig rig;
        rig.setCell(c.offset, 0x5A, 0xE7);  // only the low five bits of colour count
        rig.renderFrame();
        expectTile(rig.display.presentSurface, c.column, c.row, 0x5A, 0x07);
        EXPECT_EQ(litPixels(rig.display.presentSurface), 4);
        EXPECT_EQ(rig.display.backgroundSurface, rig.display.presentSurface);
        EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
    }
}

TEST(QuarbleVideo, CellsAreDrawnWithTheBytesTheyHoldAtDrawingTime) {
    QuarbleRig rig;
    rig.setCell(0x100, 0x41, 0x02);
    rig.board.writeByte(0x4100, 0x42);
    rig.board.writeByte(0x4100, 0x41);  // changed and changed back: marked again
    EXPECT_EQ(rig.board.dirtyList.dirtyCount, 4);
    rig.renderFrame();
    const int column = 29 - 0x100 / 32, row = 0x100 % 32 + 2;
    expectTile(rig.display.presentSurface, column, row, 0x41, 0x02);

    // The background keeps the cell in later frames without marking it again.
    rig.renderFrame();
    expectTile(rig.display.presentSurface, column, row, 0x41, 0x02);
    EXPECT_EQ(rig.framesPaced, 2);
}

TEST(QuarbleVideo, SpritesArePlacedFromTheirRegisters) {
    const struct {
        const char* what;
        int slot, horizontal, vertical, left, top;
    } cases[] = {
        {"slot 3 at the left edge", 3, 239, 100, 0, 43},
        {"slot 1 half a cell further left, clipped", 1, 239, 100, -1, 43},
        {"slot 2 like slot 1", 2, 239, 100, -1, 43},
        {"slot 2 one register lower", 2, 238, 100, 0, 43},
        {"slot 6 at the right edge", 6, 20, 100, 54, 43},
        {"vertical 0 touches the bottom", 4, 100, 0, 34, 68},
        {"vertical 255", 5, 100, 255, 34, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuarbleRig rig;
        const int code = 0x21, flip = 2, colour = 0x0B;
        rig.setSprite(c.slot, (code << 2) | flip, 0xE0 | colour, c.horizontal, c.vertical);
        rig.renderFrame();
        expectProbeBlock(rig.display.presentSurface, c.left, c.top, kSpriteCellPixels,
                         kSpriteCellPixels, kSpriteSheetId, spriteCell(code, flip, colour));
        const int visibleColumns = std::min(c.left + 4, 56) - std::max(c.left, 0);
        EXPECT_EQ(litPixels(rig.display.presentSurface), 4 * visibleColumns);
    }
}

TEST(QuarbleVideo, UnshownSlotsAndOffscreenSpritesDrawNothing) {
    QuarbleRig rig;
    rig.setSprite(0, 0x04, 0x01, 200, 100);  // slot 0 is never drawn
    rig.setSprite(7, 0x04, 0x01, 200, 100);  // nor slot 7
    rig.setSprite(3, 0x04, 0x01, 0, 100);    // left 59: wholly right of the screen
    rig.setSprite(4, 0x04, 0x01, 100, 16);   // left 34, top 64: the one drawn
    rig.renderFrame();
    EXPECT_EQ(litPixels(rig.display.presentSurface), 16);
}

TEST(QuarbleVideo, SpritesAreOpaqueAndSlotOneIsOnTop) {
    QuarbleRig rig;
    // Background tiles under the sprites, and a black pixel in one sprite's cell.
    for (int offset = 0x040; offset < 0x3C0; ++offset) rig.setCell(offset, 0x01, 0x01);
    const int code = 0x07, colour = 0x03;
    const SheetCell cell = spriteCell(code, 0, colour);
    rig.display.spriteSheet.setPixel(cell.x + 1, cell.y + 2, 0x000000);
    rig.setSprite(2, 0x06 << 2, 0x01, 120, 100);
    rig.setSprite(1, code << 2, colour, 119, 100);  // same left as slot 2, on top of it
    rig.renderFrame();
    const Surface& present = rig.display.presentSurface;
    const int left = (238 - 119) / 4, top = (272 - 100) / 4;
    EXPECT_NE(rig.display.backgroundSurface.getPixel(left + 1, top + 2), 0x000000u);
    EXPECT_EQ(present.getPixel(left + 1, top + 2), 0x000000u);  // the black hides the tile
    int px = 0, py = 0;
    ASSERT_TRUE(decodeProbePixel(present.getPixel(left, top), kSpriteSheetId, px, py));
    EXPECT_EQ(px, cell.x);
    EXPECT_EQ(py, cell.y);
}

TEST(QuarbleVideo, AfterAnOverflowEveryChangedCellIsRedrawnFromRam) {
    // The same final RAM reached with a short list and with one far too long.
    // Cells are written unseen offsets first, so that with a list too the top-right
    // cell ends with its own tile. The last pass leaves tile = offset & 0xFF.
    std::vector<int> order;
    for (bool unseenPass : {true, false}) {
        for (int offset = 0; offset < 1024; ++offset) {
            const bool unseen = (offset < 64 || offset >= 0x3C0) &&
                                (offset % 32 < 2 || offset % 32 > 29);
            if (unseen == unseenPass) order.push_back(offset);
        }
    }
    auto fillScreen = [&](QuarbleRig& rig, int passes) {
        for (int pass = passes - 1; pass >= 0; --pass) {
            for (int offset : order) rig.setCell(offset, (offset + pass) & 0xFF, offset % 32);
        }
    };
    QuarbleRig listed, overflowed;
    fillScreen(listed, 1);
    fillScreen(overflowed, 5);
    ASSERT_FALSE(listed.board.dirtyList.cellsLost());
    ASSERT_TRUE(overflowed.board.dirtyList.cellsLost());
    listed.renderFrame();
    overflowed.renderFrame();

    // Every visible cell shows its own final tile; the top-right cell shows offset
    // 0x3C2, its own, not one of the unseen offsets drawn there.
    for (int offset = 0x040; offset < 0x3C0; ++offset) {
        expectTile(overflowed.display.presentSurface, 29 - offset / 32, offset % 32 + 2,
                   offset & 0xFF, offset % 32);
    }
    expectTile(overflowed.display.presentSurface, 27, 0, 0xC2, 2);
    expectTile(overflowed.display.presentSurface, 0, 35, 0x3D, 0x1D);
    EXPECT_EQ(listed.display.presentSurface, overflowed.display.presentSurface);
    EXPECT_EQ(overflowed.board.dirtyList.dirtyCount, 0);
}

TEST(QuarbleVideo, AChangeShowsAfterAFrameThatChangedNothing) {
    using Rig = QuarbleRig;
    testing::expectChangesShowAfterUnchangedFrame<Rig>(
        [](Rig& rig) {
            rig.setCell(0x100, 0x41, 0x02);
            rig.setSprite(4, 0x04, 0x01, 100, 16);
        },
        {
            {"a cell written", [](Rig& rig) { rig.setCell(0x101, 0x42, 0x02); }},
            {"a cell recoloured", [](Rig& rig) { rig.setCell(0x100, 0x41, 0x03); }},
            {"the sprite moved", [](Rig& rig) { rig.setSprite(4, 0x04, 0x01, 100, 20); }},
            {"its code", [](Rig& rig) { rig.setSprite(4, 0x08, 0x01, 100, 16); }},
            {"its colour", [](Rig& rig) { rig.setSprite(4, 0x04, 0x02, 100, 16); }},
            {"another slot shown", [](Rig& rig) { rig.setSprite(2, 0x04, 0x01, 120, 16); }},
        });
}

}  // namespace
}  // namespace zoop
