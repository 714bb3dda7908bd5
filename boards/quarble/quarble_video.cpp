// The Quarble picture at a quarter of its size: 28 x 36 tiles of 2 x 2 pixels from the
// tile sheet, kept in the background surface and redrawn only where a cell changed,
// then sprites of slots 6 down to 1 as opaque 4 x 4 blocks from the sprite sheet.
#include <array>
#include <mutex>

#include "boards/common/bit_fields.h"
#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_sheets.h"

namespace zoop {

namespace {

using namespace quarble;

constexpr int kScreenColumns = 28;  // X = 0 at the left .. 27
constexpr int kOffsetsPerRow = 32;  // tile RAM is 32 rows r of 32 columns c
// Sprite registers count in arcade pixels toward the left and toward the top: a
// horizontal register of 239 puts a sprite at the left edge of the screen, and a
// vertical register of 272 (one beyond its 8 bits) would put it at the top edge.
constexpr int kSpriteLeftEdgeRegister = 239;
constexpr int kSpriteTopEdgeRegister = 272;

// Sprite slots drawn, back to front: 1 is drawn last and covers the others; slots 0
// and 7 are never shown.
constexpr std::array<int, 6> kSpriteSlotsBackToFront{6, 5, 4, 3, 2, 1};

struct CellPosition {
    int x;  // screen column X
    int y;  // screen row Y
    bool visible;
};

// Where each video offset o (row r = o / 32, column c = o % 32) lies on the screen.
// The playfield is stored column by column from the right, 32 cells per column; the
// two bottom rows are offsets 0x000-0x03F and the two top rows 0x3C0-0x3FF, each stored
// from the right. The 16 offsets with no place on the screen land on the top-right cell.
constexpr CellPosition cellPosition(int offset) {
    const int r = offset / kOffsetsPerRow;
    const int c = offset % kOffsetsPerRow;
    const bool edgeColumn = c < 2 || c > 29;
    if (r >= 2 && r <= 29) return {29 - r, c + 2, true};  // playfield
    if (edgeColumn) return {kScreenColumns - 1, 0, false};
    if (r <= 1) return {29 - c, 34 + r, true};  // bottom two rows
    return {29 - c, r - 30, true};              // top two rows
}

constexpr std::array<CellPosition, QuarbleBoard::kVideoCells> kCellPositions = [] {
    std::array<CellPosition, QuarbleBoard::kVideoCells> table{};
    for (int offset = 0; offset < QuarbleBoard::kVideoCells; ++offset) {
        table[static_cast<size_t>(offset)] = cellPosition(offset);
    }
    return table;
}();

static_assert(kCellPositions[0x040].x == 27 && kCellPositions[0x040].y == 2);
static_assert(kCellPositions[0x3FD].x == 0 && kCellPositions[0x3FD].y == 1);

// Division rounding toward minus infinity, for sprite positions left of the screen.
constexpr int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

}  // namespace

void QuarbleBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    auto drawCell = [&](int offset) {
        const int tileCode = image[kTileRam + offset];
        const int colour = bits(image[kColourRam + offset], 0, 5);
        const CellPosition& cell = kCellPositions[static_cast<size_t>(offset)];
        const SheetCell source = tileCell(tileCode, colour);
        blit(target.backgroundSurface, kTileCellPixels * cell.x, kTileCellPixels * cell.y,
             kTileCellPixels, kTileCellPixels, target.tileSheet, source.x, source.y,
             RasterOp::srcCopy);
    };

    // The changed cells, read now: a cell marked twice is drawn twice, with the bytes
    // it holds at drawing time. After a dropped list, every cell; the 16 unseen offsets
    // go first so that the top-right cell ends with its own tile.
    dirtyList.drawAndEmpty(
        [](int offset) { return kCellPositions[static_cast<size_t>(offset)].visible; }, drawCell);

    {
        std::lock_guard lock(target.presentLock);
        // The background as it stands, then the sprites over it.
        Surface& present = target.presentSurface;
        blit(present, 0, 0, present.width(), present.height(), target.backgroundSurface, 0, 0,
             RasterOp::srcCopy);
        // Sprites are opaque and clipped at the surface's edges.
        for (const int slot : kSpriteSlotsBackToFront) {
            const int attribute = image[kSpriteAttributes + 2 * slot];
            const int colourByte = image[kSpriteAttributes + 2 * slot + 1];
            const int horizontal = image[kSpriteCoordinates + 2 * slot];
            const int vertical = image[kSpriteCoordinates + 2 * slot + 1];

            const int spriteCode = bits(attribute, 2, 6);
            const int flipBits = bits(attribute, 0, 2);
            const int colour = bits(colourByte, 0, 5);
            // Positions in half-arcade-pixel units (8 to a window pixel); slots 1 and
            // 2 sit one arcade pixel further left on the machine.
            const int halfPixelShift = (slot == 1 || slot == 2) ? 2 : 0;
            const int left = floorDiv(2 * (kSpriteLeftEdgeRegister - horizontal) - halfPixelShift,
                                      8);
            const int top = floorDiv(kSpriteTopEdgeRegister - vertical, kSpriteCellPixels);

            const SheetCell source = spriteCell(spriteCode, flipBits, colour);
            blit(present, left, top, kSpriteCellPixels, kSpriteCellPixels, target.spriteSheet,
                 source.x, source.y, RasterOp::srcCopy);
        }
    }

    // Hold the frame to real time and have the window repainted.
    target.paceFrame();
}

}  // namespace zoop
