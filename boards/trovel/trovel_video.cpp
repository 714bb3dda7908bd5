// The Trovel picture at a quarter of its size: 28 x 36 tiles of 2 x 2 pixels from the
// tile sheet in the bank the tile-bank latch selects, kept in the background surface
// and redrawn only where a cell changed; the background copied into the composite;
// sprites of slots 6 down to 1 ORed over it as 4 x 4 blocks from the sprite sheet;
// the composite handed to the present surface.
#include <array>
#include <mutex>

#include "boards/common/bit_fields.h"
#include "boards/common/half_pixel_rect.h"
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_sheets.h"

namespace zoop {

namespace {

constexpr int kScreenColumns = 28;  // sx = 0 at the left .. 27
constexpr int kOffsetsPerRow = 32;  // tile RAM is 32 rows r of 32 columns c

// Sprite registers count in arcade pixels toward the left and toward the top: X = 239
// puts a sprite's left edge at the screen's left edge, and Y = 272 (one beyond its 8
// bits) would put its top edge at the screen's top.
constexpr int kSpriteLeftEdgeX = 239;
constexpr int kSpriteTopEdgeY = 272;
// Geometry is worked out in half-arcade-pixel units: 16 to a cell, 32 to a sprite, 8 to
// a window pixel.
constexpr int kUnitsPerArcadePixel = 2;
constexpr int kUnitsPerSprite = 32;
constexpr int kUnitsPerWindowPixelShift = 3;

// Sprite slots drawn, in order; slots 0 and 7 are never shown. With OR the order does
// not change the picture.
constexpr std::array<int, 6> kSpriteSlotsDrawn{6, 5, 4, 3, 2, 1};

struct CellPosition {
    int x;         // screen column sx
    int y;         // screen row sy
    bool visible;  // false for the 16 corner offsets, which share the top-right cell
};

// Where each video offset o (row r = o / 32, column c = o % 32) lies on the screen.
// The playfield is stored turned a quarter: row r runs down screen column 29 - r. Rows
// 30 and 31 are the top two screen rows and rows 0 and 1 the bottom two, each read from
// column 29 at the left to column 2 at the right. The 16 corner offsets have no place
// of their own and land on the top-right cell.
constexpr CellPosition cellPosition(int offset) {
    const int r = offset / kOffsetsPerRow;
    const int c = offset % kOffsetsPerRow;
    const bool edgeColumn = c < 2 || c > 29;
    if (r >= 2 && r <= 29) return {29 - r, c + 2, true};  // playfield
    if (edgeColumn) return {kScreenColumns - 1, 0, false};
    if (r <= 1) return {29 - c, r + 34, true};  // bottom two rows
    return {29 - c, r - 30, true};              // top two rows
}

constexpr std::array<CellPosition, TrovelBoard::kVideoCells> kCellPositions = [] {
    std::array<CellPosition, TrovelBoard::kVideoCells> table{};
    for (int offset = 0; offset < TrovelBoard::kVideoCells; ++offset) {
        table[static_cast<size_t>(offset)] = cellPosition(offset);
    }
    return table;
}();

static_assert(kCellPositions[5 * 32 + 10].x == 24 && kCellPositions[5 * 32 + 10].y == 12);
static_assert(kCellPositions[0x3C2].x == 27 && kCellPositions[0x3C2].y == 0);
static_assert(kCellPositions[0x3FF].x == 27 && kCellPositions[0x3FF].y == 0);

}  // namespace

void TrovelBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    auto drawCell = [&](int offset) {
        const int tileCode = image[kTileRam + offset];
        const int colour = bits(image[kColourRam + offset], 0, 5);
        const CellPosition& cell = kCellPositions[static_cast<size_t>(offset)];
        const SheetCell source = trovel::tileCell(tileCode, colour, tileBank);
        blit(target.backgroundSurface, trovel::kTileCellPixels * cell.x,
             trovel::kTileCellPixels * cell.y, trovel::kTileCellPixels, trovel::kTileCellPixels,
             target.tileSheet, source.x, source.y, RasterOp::srcCopy);
    };

    // The changed cells, with the bytes and the bank as they are now: a cell marked
    // twice is drawn twice. After a dropped list or a ROM load, every cell; the 16
    // corner offsets go first so that the top-right cell ends with its own tile.
    dirtyList.drawAndEmpty(
        [](int offset) { return kCellPositions[static_cast<size_t>(offset)].visible; }, drawCell);

    // The background as it stands, then the sprites ORed over it: the sheet keeps the
    // pixels around each sprite black, so the background shows there.
    Surface& composite = target.compositeSurface;
    blit(composite, 0, 0, composite.width(), composite.height(), target.backgroundSurface, 0, 0,
         RasterOp::srcCopy);
    for (const int slot : kSpriteSlotsDrawn) {
        const int attribute = image[kSpriteAttributes + 2 * slot];
        const int colourByte = image[kSpriteAttributes + 2 * slot + 1];
        const int x = image[kSpriteCoordinates + 2 * slot];
        const int y = image[kSpriteCoordinates + 2 * slot + 1];

        const int spriteCode = bits(attribute, 2, 6);
        const int flipBits = bits(attribute, 0, 2);
        const int colour = bits(colourByte, 0, 5);

        const int left = kUnitsPerArcadePixel * (kSpriteLeftEdgeX - x);
        const int top = kUnitsPerArcadePixel * (kSpriteTopEdgeY - y);
        const HalfPixelRect destination = scaleRect(
            {left, top, left + kUnitsPerSprite, top + kUnitsPerSprite});
        const SheetCell cell = trovel::spriteCell(spriteCode, flipBits, colour);
        const int sourceLeft = cell.x << kUnitsPerWindowPixelShift;
        const int sourceTop = cell.y << kUnitsPerWindowPixelShift;
        const HalfPixelRect source = scaleRect(
            {sourceLeft, sourceTop, sourceLeft + kUnitsPerSprite, sourceTop + kUnitsPerSprite});

        blit(composite, destination.left, destination.top, destination.right - destination.left,
             destination.bottom - destination.top, target.spriteSheet, source.left, source.top,
             RasterOp::srcPaint);
    }

    {
        std::lock_guard lock(target.presentLock);
        Surface& present = target.presentSurface;
        blit(present, 0, 0, present.width(), present.height(), composite, 0, 0, RasterOp::srcCopy);
    }

    // Hold the frame to real time and have the window repainted.
    target.paceFrame();
}

}  // namespace zoop
