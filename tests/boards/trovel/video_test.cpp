// Trovel frames drawn from probe sheets: each pixel of a frame tells which sheet pixel
// landed there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/boards/trovel/trovel_fixture.h"
#include "tests/support/probe_checks.h"
#include "tests/support/repeated_frame_checks.h"

namespace zoop {
namespace {

using testing::expectProbeBlock;
using testing::litPixels;
using testing::TrovelRig;
using trovel::kSpriteSheetId;
using trovel::kTileSheetId;

// Column and row count tiles of 2 x 2 pixels, so cell (24, 12) is checked from pixel (48, 24). The
// block has to come from the sheet cell of exactly this code, colour and bank.
void expectTile(const Surface& surface, int column, int row, int tileCode, int colour, int bank) {
    expectProbeBlock(surface, 2 * column, 2 * row, 2, 2, kTileSheetId,
                     trovel::tileCell(tileCode, colour, bank));
}

// In the playfield, offsets 0x040 to 0x3BF, the column is 29 - offset / 32 and the row offset % 32
// + 2: 0x0AA gives 29 - 5 = 24 and 10 + 2 = 12. The first and last 64 offsets run sideways
// instead, with column 29 - offset % 32: 0x03D gives column 0 of row 35. Where that column would
// fall outside 0 to 27, as 29 does for offset 0x000, the cell is expected at (27, 0).
TEST(TrovelVideo, EachOffsetLandsOnItsScreenCell) {
    // clang-format off
    const struct {
        int offset, column, row;
    } cases[] = {
        {5 * 32 + 10, 24, 12},                                             // a playfield cell
        {0x040, 27, 2},  {0x3BF, 0, 33}, {0x05F, 27, 33}, {0x3A0, 0, 2},  // playfield corners
        {0x002, 27, 34}, {0x03D, 0, 35}, {0x022, 27, 35}, {0x01D, 0, 34},  // bottom rows
        {0x3C2, 27, 0},  {0x3FD, 0, 1},  {0x3E2, 27, 1},  {0x3DD, 0, 0},   // top rows
        {0x000, 27, 0},  {0x021, 27, 0}, {0x3DE, 27, 0},  {0x3FF, 27, 0},  // corner offsets
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset));
        // A fresh rig for each offset keeps earlier cells off the screen; the count of four lit
        // pixels, one 2 x 2 tile, depends on that.
        TrovelRig rig;
        rig.setCell(c.offset, 0x41, 0xE7);  // only the low five bits of colour count
        rig.renderFrame();
        expectTile(rig.display.presentSurface, c.column, c.row, 0x41, 0x07, 0);
        EXPECT_EQ(litPixels(rig.display.presentSurface), 4);
        // No sprite shows in this frame, so the tile layer, the composite and the presented
        // picture must be equal.
        EXPECT_EQ(rig.display.backgroundSurface, rig.display.presentSurface);
        EXPECT_EQ(rig.display.compositeSurface, rig.display.presentSurface);
        // Drawing must use up the list of changed cells, and one call of renderFrame paces one
        // frame.
        EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
        EXPECT_EQ(rig.framesPaced, 1);
    }
}

TEST(TrovelVideo, CellsTakeTheirBytesAndTheBankAtDrawingTime) {
    TrovelRig rig;
    rig.setCell(0x100, 0x41, 0x02);
    rig.renderFrame();
    // Offset 0x100 is 8 * 32 + 0, which gives column 21 and row 2. The offsets 0x101 and 0x102
    // used below are the next two rows of the same column.
    const int column = 29 - 0x100 / 32, row = 0x100 % 32 + 2;
    expectTile(rig.display.presentSurface, column, row, 0x41, 0x02, 0);

    // A change of bank redraws nothing by itself.
    rig.board.writeByte(0x9047, 0x80);
    // Taken after the bank switch and before the frame, so the comparison shows what the switch
    // alone does to the tile layer.
    const Surface before = rig.display.backgroundSurface;
    rig.renderFrame();
    EXPECT_EQ(rig.display.backgroundSurface, before);

    // A cell drawn now comes from bank 1; the cell drawn before keeps bank 0. A cell
    // marked in bank 1 but drawn after a switch back takes bank 0 and its newest bytes.
    rig.setCell(0x101, 0x42, 0x03);
    rig.renderFrame();
    expectTile(rig.display.presentSurface, column, row + 1, 0x42, 0x03, 1);
    expectTile(rig.display.presentSurface, column, row, 0x41, 0x02, 0);

    // The cell is written while bank 1 is selected, then its tile code is replaced and bank 0
    // selected before any frame. What is drawn is therefore code 0x44 in bank 0, with the colour
    // 0x04 left by the first write.
    rig.setCell(0x102, 0x43, 0x04);
    rig.board.writeByte(0x8102, 0x44);
    rig.board.writeByte(0x9047, 0x00);
    rig.renderFrame();
    expectTile(rig.display.presentSurface, column, row + 2, 0x44, 0x04, 0);
    // The neighbour drawn from bank 1 in the earlier frame keeps that picture, since nothing has
    // written to it since.
    expectTile(rig.display.presentSurface, column, row + 1, 0x42, 0x03, 1);
}

TEST(TrovelVideo, AnEmptyListKeepsTheBackgroundAndStillDrawsSprites) {
    TrovelRig rig;
    rig.setCell(0x200, 0x30, 0x01);
    rig.renderFrame();
    const Surface background = rig.display.backgroundSurface;
    rig.setSprite(3, 0x04, 0x01, 200, 100);
    rig.renderFrame();
    EXPECT_EQ(rig.display.backgroundSurface, background);
    // Four pixels of the tile plus sixteen of the 4 x 4 sprite. The sum holds because they do not
    // overlap: the tile starts at pixel (26, 4), the sprite at (9, 43).
    EXPECT_EQ(litPixels(rig.display.presentSurface), 4 + 16);
}

// The expected left edge is (239 - X) / 4 and the top (272 - Y) / 4, both rounded down. X = 235
// gives 4 / 4 = 1, X = 241 gives -2 / 4, which rounds to -1, and Y = 100 gives 172 / 4 = 43.
TEST(TrovelVideo, SpritesArePlacedFromTheirRegisters) {
    const struct {
        const char* what;
        int slot, x, y, left, top;
    } cases[] = {
        {"X = 239, Y = 232: the top-left corner of row 10", 1, 239, 232, 0, 10},
        {"slot 6 like slot 1", 6, 239, 232, 0, 10},
        {"X = 236 rounds down to the same pixel", 2, 236, 232, 0, 10},
        {"X = 235 is one pixel right", 3, 235, 232, 1, 10},
        {"X = 241 is cut by the left edge", 4, 241, 100, -1, 43},
        {"X = 255 leaves one column on the screen", 5, 255, 100, -4, 43},
        {"X = 20 is at the right edge", 5, 20, 100, 54, 43},
        {"Y = 0 touches the bottom", 4, 100, 0, 34, 68},
        {"Y = 255 is four pixels from the top", 4, 100, 255, 34, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrovelRig rig;
        const int code = 0x21, flip = 2, colour = 0x0B;
        // The attribute holds the code above two flip bits: 0x21 and 2 make 0x86. The top three
        // bits set in the colour byte must make no difference, as the expected cell uses 0x0B
        // alone.
        rig.setSprite(c.slot, (code << 2) | flip, 0xE0 | colour, c.x, c.y);
        rig.renderFrame();
        expectProbeBlock(rig.display.presentSurface, c.left, c.top, 4, 4, kSpriteSheetId,
                         trovel::spriteCell(code, flip, colour));
        // Only the columns within the 56 pixel width count: left -1 keeps three of them, so 12 lit
        // pixels, and left 54 keeps two, so 8. The rows need no such cut, because the lowest case
        // starts at 68 and ends at row 71.
        const int visibleColumns = std::max(0, std::min(c.left + 4, 56) - std::max(c.left, 0));
        EXPECT_EQ(litPixels(rig.display.presentSurface), 4 * visibleColumns);
        EXPECT_EQ(litPixels(rig.display.backgroundSurface), 0);  // sprites stay off the tiles
    }
}

// Attribute 0x07 is code 1 with both flip bits set. The sheet cell is written out as numbers
// instead of asked from spriteCell: code 1 starts at x 4, and band 3 starts after 3 * 32 = 96
// colour rows, so colour 9 is at y 4 * 105 = 420.
TEST(TrovelVideo, AttributeSevenIsCodeOneFromTheBlockFlippedBothWays) {
    TrovelRig rig;
    rig.setSprite(2, 0x07, 0x09, 239, 232);
    rig.renderFrame();
    expectProbeBlock(rig.display.presentSurface, 0, 10, 4, 4, kSpriteSheetId, {4, 4 * (96 + 9)});
}

// Slots 0 and 7 get the same values that light 16 pixels from slot 3 in an earlier test, so a dark
// screen here is due to the slot numbers.
TEST(TrovelVideo, SlotsZeroAndSevenAreNeverDrawn) {
    TrovelRig rig;
    rig.setSprite(0, 0x04, 0x01, 200, 100);
    rig.setSprite(7, 0x04, 0x01, 200, 100);
    rig.setSprite(3, 0x04, 0x01, 0, 100);  // left 59: wholly right of the screen
    rig.renderFrame();
    EXPECT_EQ(litPixels(rig.display.presentSurface), 0);
}

// Sprites are ORed into the picture: with each other and with the tiles beneath,
// whatever the order of their slots.
TEST(TrovelVideo, OverlappingSpritesCombineByOr) {
    // Builds the same scene with the two sprites in the given slots. Each call has its own rig, so
    // the returned frames differ only if slot order matters.
    const auto frameWith = [](int firstSlot, int secondSlot) {
        TrovelRig rig;
        // Offset 32 * 19 + 18 is the cell at column 29 - 19 = 10 and row 18 + 2 = 20, whose pixels
        // start at (20, 40), right under the first sprite's corner.
        rig.setCell(32 * (29 - 10) + (20 - 2), 0x41, 0x02);  // under the sprites: cell (10, 20)
        rig.setSprite(firstSlot, 0x08, 0x03, 239 - 4 * 20, 272 - 4 * 40);   // window (20, 40)
        rig.setSprite(secondSlot, 0x0C, 0x05, 239 - 4 * 22, 272 - 4 * 41);  // window (22, 41)
        rig.renderFrame();
        return rig.display.presentSurface;
    };
    // OR gives the same result in either order, so swapping the slots must not change a single
    // pixel. A sprite painted over another would fail here.
    const Surface frame = frameWith(1, 6);
    EXPECT_EQ(frameWith(6, 1), frame);

    // Probe sheets made with the rig's ids and sizes supply the raw pixel values from which the
    // expected ORs are worked out.
    const Surface sprites = makeProbeSheet(kSpriteSheetId, 256, 512);
    const Surface tiles = makeProbeSheet(kTileSheetId, 512, 128);
    const SheetCell first = trovel::spriteCell(2, 0, 3);
    const SheetCell second = trovel::spriteCell(3, 0, 5);
    const SheetCell tile = trovel::tileCell(0x41, 0x02, 0);
    // The tile covers (20..21, 40..41), the first sprite (20..23, 40..43), the second
    // (22..25, 41..44): a sprite over the tile, the two sprites over black, one alone.
    EXPECT_EQ(frame.getPixel(21, 41),
              sprites.getPixel(first.x + 1, first.y + 1) | tiles.getPixel(tile.x + 1, tile.y + 1));
    // This point is column 2, row 1 of the first sprite and the top-left corner of the second,
    // with no tile beneath.
    EXPECT_EQ(frame.getPixel(22, 41),
              sprites.getPixel(first.x + 2, first.y + 1) | sprites.getPixel(second.x, second.y));
    EXPECT_EQ(frame.getPixel(25, 44), sprites.getPixel(second.x + 3, second.y + 3));
}

TEST(TrovelVideo, AChangeShowsAfterAFrameThatChangedNothing) {
    using Rig = TrovelRig;
    // The first function sets the starting scene and each listed change alters one thing in it.
    // The move from X 200 to 204 shifts the sprite by one pixel, from left 9 to left 8; a smaller
    // step could round to the same place and show nothing.
    testing::expectChangesShowAfterUnchangedFrame<Rig>(
        [](Rig& rig) {
            rig.setCell(0x200, 0x30, 0x01);
            rig.setSprite(3, 0x04, 0x01, 200, 100);
        },
        {
            {"a cell written", [](Rig& rig) { rig.setCell(0x201, 0x31, 0x01); }},
            {"a cell recoloured", [](Rig& rig) { rig.setCell(0x200, 0x30, 0x02); }},
            {"the sprite moved", [](Rig& rig) { rig.setSprite(3, 0x04, 0x01, 204, 100); }},
            {"its code", [](Rig& rig) { rig.setSprite(3, 0x08, 0x01, 200, 100); }},
            {"its colour", [](Rig& rig) { rig.setSprite(3, 0x04, 0x02, 200, 100); }},
            {"its flip", [](Rig& rig) { rig.setSprite(3, 0x05, 0x01, 200, 100); }},
        });
}

}  // namespace
}  // namespace zoop
