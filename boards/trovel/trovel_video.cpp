// The Trovel picture at a quarter of its size: 28 x 36 tiles of 2 x 2 pixels from the
// tile sheet in the bank the tile-bank latch selects, kept in the background surface
// and redrawn only where a cell changed; the background copied into the composite;
// sprites of slots 6 down to 1 ORed over it as 4 x 4 blocks from the sprite sheet;
// the composite handed to the present surface.
#include <array>
#include <mutex>

#include "boards/common/bit_fields.h"
#include "boards/common/half_pixel_rect.h"
#include "boards/common/portrait_cells.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_sheets.h"

namespace zoop {

namespace {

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

}  // namespace

void TrovelBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    auto drawCell = [&](int offset) {
        const int tileCode = image[kTileRam + offset];
        const int colour = bits(image[kColourRam + offset], 0, 5);
        const PortraitCell& cell = kPortraitCells[static_cast<size_t>(offset)];
        const SheetCell source = trovel::tileCell(tileCode, colour, tileBank);
        return copyBlockChanged(target.backgroundSurface, trovel::kTileCellPixels * cell.x,
                                trovel::kTileCellPixels * cell.y, trovel::kTileCellPixels,
                                trovel::kTileCellPixels, target.tileSheet, source.x, source.y);
    };

    // The changed cells, with the bytes and the bank as they are now: a cell marked
    // twice is drawn twice. After a dropped list or a ROM load, every cell; the 16
    // corner offsets go first so that the top-right cell ends with its own tile.
    bool cellChanged = false;
    dirtyList.drawAndEmpty(
        [](int offset) { return kPortraitCells[static_cast<size_t>(offset)].visible; },
        [&](int offset) { cellChanged |= drawCell(offset); });

    spriteParts.begin(target);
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
        const SheetCell cell = trovel::spriteCell(spriteCode, flipBits, colour);
        const int sourceLeft = cell.x << kUnitsPerWindowPixelShift;
        const int sourceTop = cell.y << kUnitsPerWindowPixelShift;
        spriteParts.add(sheetBlock(
            {left, top, left + kUnitsPerSprite, top + kUnitsPerSprite},
            {sourceLeft, sourceTop, sourceLeft + kUnitsPerSprite, sourceTop + kUnitsPerSprite}));
    }
    // No cell changed and the sprites where they were: the picture is the last frame's.
    if (spriteParts.sameAsLast() && !cellChanged) {
        target.paceUnchanged();
        return;
    }

    // The background as it stands, then the sprites ORed over it: the sheet keeps the
    // pixels around each sprite black, so the background shows there.
    composeOverBackground(target, spriteParts.current(), 0);

    // Hold the frame to real time and have the window repainted.
    target.paceFrame();
}

}  // namespace zoop
