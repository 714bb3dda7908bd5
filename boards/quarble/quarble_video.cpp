// The Quarble picture at a quarter of its size: 28 x 36 tiles of 2 x 2 pixels from the
// tile sheet, kept in the background surface and redrawn only where a cell changed,
// then sprites of slots 6 down to 1 as opaque 4 x 4 blocks from the sprite sheet.
#include <array>
#include <mutex>

#include "boards/common/bit_fields.h"
#include "boards/common/portrait_cells.h"
#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_sheets.h"

namespace zoop {

namespace {

using namespace quarble;

// Sprite registers count in arcade pixels toward the left and toward the top: a
// horizontal register of 239 puts a sprite at the left edge of the screen, and a
// vertical register of 272 (one beyond its 8 bits) would put it at the top edge.
constexpr int kSpriteLeftEdgeRegister = 239;
constexpr int kSpriteTopEdgeRegister = 272;

// Sprite slots drawn, back to front: 1 is drawn last and covers the others; slots 0
// and 7 are never shown.
constexpr std::array<int, 6> kSpriteSlotsBackToFront{6, 5, 4, 3, 2, 1};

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
        const PortraitCell& cell = kPortraitCells[static_cast<size_t>(offset)];
        const SheetCell source = tileCell(tileCode, colour);
        return copyBlockChanged(target.backgroundSurface, kTileCellPixels * cell.x,
                                kTileCellPixels * cell.y, kTileCellPixels, kTileCellPixels,
                                target.tileSheet, source.x, source.y);
    };

    // The changed cells, read now: a cell marked twice is drawn twice, with the bytes
    // it holds at drawing time. After a dropped list, every cell; the 16 unseen offsets
    // go first so that the top-right cell ends with its own tile.
    bool cellChanged = false;
    dirtyList.drawAndEmpty(
        [](int offset) { return kPortraitCells[static_cast<size_t>(offset)].visible; },
        [&](int offset) { cellChanged |= drawCell(offset); });

    spriteParts.begin(target);
    for (const int slot : kSpriteSlotsBackToFront) {
        const int attribute = image[kSpriteAttributes + 2 * slot];
        const int colourByte = image[kSpriteAttributes + 2 * slot + 1];
        const int horizontal = image[kSpriteCoordinates + 2 * slot];
        const int vertical = image[kSpriteCoordinates + 2 * slot + 1];

        const int spriteCode = bits(attribute, 2, 6);
        const int flipBits = bits(attribute, 0, 2);
        const int colour = bits(colourByte, 0, 5);
        // Positions in half-arcade-pixel units (8 to a window pixel); slots 1 and 2 sit
        // one arcade pixel further left on the machine.
        const int halfPixelShift = (slot == 1 || slot == 2) ? 2 : 0;
        const int left = floorDiv(2 * (kSpriteLeftEdgeRegister - horizontal) - halfPixelShift, 8);
        const int top = floorDiv(kSpriteTopEdgeRegister - vertical, kSpriteCellPixels);

        const SheetCell source = spriteCell(spriteCode, flipBits, colour);
        spriteParts.add({left, top, kSpriteCellPixels, kSpriteCellPixels, source.x, source.y});
    }
    // No cell changed and the sprites where they were: the picture is the last frame's.
    if (spriteParts.sameAsLast() && !cellChanged) {
        target.paceUnchanged();
        return;
    }

    {
        std::lock_guard lock(target.presentLock);
        // The background as it stands, then the sprites over it.
        Surface& present = target.presentSurface;
        blit(present, 0, 0, present.width(), present.height(), target.backgroundSurface, 0, 0,
             RasterOp::srcCopy);
        // Sprites are opaque and clipped at the surface's edges.
        for (const SheetBlock& sprite : spriteParts.current()) {
            blit(present, sprite.x, sprite.y, sprite.width, sprite.height, target.spriteSheet,
                 sprite.sheetX, sprite.sheetY, RasterOp::srcCopy);
        }
    }

    // Hold the frame to real time and have the window repainted.
    target.paceFrame();
}

}  // namespace zoop
