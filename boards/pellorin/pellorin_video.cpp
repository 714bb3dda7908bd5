// The Pellorin picture at a quarter of its size, turned half a turn against the order of
// video RAM: both its rows and its columns run backwards, so offset 0 is the bottom-right
// cell of the 64 x 64 composite. The window shows composite rows 4 to 59, that is video
// rows 29 down to 2. Tiles come from the tile bank's set in their first colour variant;
// the palette bank colours the sprites only.
#include "boards/common/bit_fields.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_sheets.h"

namespace zoop {

namespace {

constexpr int kCellsPerRow = 32;
constexpr int kLast = 31;         // last row and last column of video RAM
constexpr int kCellUnits = 16;    // half-arcade pixels across a video cell
constexpr int kSpriteUnits = 32;  // half-arcade pixels across a 16-pixel sprite
// Sprite byte 3 counts arcade pixels leftward from 248 at the left edge; byte 0 counts
// down from 8 above the composite's top edge.
constexpr int kSpriteRightReference = 248;
constexpr int kSpriteTopUnits = 16;
constexpr int kPresentTopRow = 4;  // composite row shown at the window's top

}  // namespace

void PellorinBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    const int bank = paletteBank;
    const int tiles = tileBank;

    auto placeCell = [&](int offset) {
        const int index = pellorin::tileIndex(image[kVideoRam + offset], tiles);
        const int row = offset / kCellsPerRow;
        const int column = offset % kCellsPerRow;
        const int left = (kLast - column) * kCellUnits;
        const int top = (kLast - row) * kCellUnits;
        const int sourceLeft = index * kCellUnits;
        return sheetBlock({left, top, left + kCellUnits, top + kCellUnits},
                          {sourceLeft, 0, sourceLeft + kCellUnits, kCellUnits});
    };

    auto placeSprite = [&](const SpriteSlot& slot) {
        const int colourCode = bits(slot.b1, 0, 4);
        const bool upsideDown = bits(slot.b1, 6, 1) != 0;
        const bool mirrored = bits(slot.b1, 7, 1) != 0;
        const int code = slot.b2;
        const int row = pellorin::spriteRow(pellorin::pictureVariant(upsideDown, mirrored), bank,
                                            colourCode);
        const int left = 2 * (kSpriteRightReference - slot.b3);
        const int top = 2 * slot.b0 - kSpriteTopUnits;
        const int sourceLeft = code * kSpriteUnits;
        const int sourceTop = row * kSpriteUnits;
        return sheetBlock(
            {left, top, left + kSpriteUnits, top + kSpriteUnits},
            {sourceLeft, sourceTop, sourceLeft + kSpriteUnits, sourceTop + kSpriteUnits});
    };

    drawTileSpriteFrame(target, image, dirtyList, spriteParts, kPresentTopRow, placeCell,
                        placeSprite);
}

}  // namespace zoop
