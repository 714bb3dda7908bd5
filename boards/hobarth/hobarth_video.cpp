// The Hobarth picture at a quarter of its size. The monitor stands on its side: video
// RAM row r is window column 31 - r (rows run from the right edge to the left) and the
// 32 cells of a row run down the window. A cell's colour code depends on its column
// alone, and the palette bank picks one of four groups of 16 colour rows.
#include <array>

#include "boards/common/bit_fields.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_sheets.h"

namespace zoop {

namespace {

constexpr int kCellsPerRow = 32;
constexpr int kLastRow = 31;
constexpr int kCellUnits = 16;    // half-arcade pixels across a video cell
constexpr int kSpriteUnits = 32;  // half-arcade pixels across a 16-pixel sprite
// Sprite byte 0 counts arcade pixels from 7 left of the window's left edge, byte 3
// from 8 above its top edge.
constexpr int kSpriteLeftUnits = 14;
constexpr int kSpriteTopUnits = 16;
constexpr int kPresentTopRow = 0;  // the window shows the whole composite

// Colour code of a cell by (row / 4) x 32 + column. Every group of 32 is the same, so
// the colour depends on the column only.
constexpr std::array<uint8_t, 32> kColumnColourCodes = {
    0, 1, 1, 2, 6, 6, 4, 6,  // columns 0-7
    6, 6, 6, 3, 6, 3, 4, 3,  // columns 8-15
    6, 6, 6, 6, 4, 3, 4, 5,  // columns 16-23
    4, 6, 5, 3, 5, 3, 6, 3,  // columns 24-31
};
constexpr std::array<uint8_t, 256> tileColourCodes = [] {
    std::array<uint8_t, 256> table{};
    for (size_t entry = 0; entry < table.size(); ++entry)
        table[entry] = kColumnColourCodes[entry % 32];
    return table;
}();

}  // namespace

void HobarthBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    const int bank = paletteBank;

    auto placeCell = [&](int offset) {
        const int code = image[kVideoRam + offset];
        const int row = offset / kCellsPerRow;
        const int column = offset % kCellsPerRow;
        const int colourCode =
            tileColourCodes[static_cast<size_t>((row / 4) * kCellsPerRow + column)];
        const int colourRow = hobarth::tileColourRow(bank, colourCode);
        const int left = (kLastRow - row) * kCellUnits;
        const int top = column * kCellUnits;
        const int sourceLeft = code * kCellUnits;
        const int sourceTop = colourRow * kCellUnits;
        return sheetBlock({left, top, left + kCellUnits, top + kCellUnits},
                          {sourceLeft, sourceTop, sourceLeft + kCellUnits, sourceTop + kCellUnits});
    };

    auto placeSprite = [&](const SpriteSlot& slot) {
        // A code of 128 or more lies right of the sheet, whose source is clipped: such
        // a sprite draws nothing.
        const int code = bits(slot.b1, 0, 7) | (bits(slot.b2, 6, 1) << 7);
        const bool mirrored = bits(slot.b1, 7, 1) != 0;
        const int colourCode = bits(slot.b2, 0, 4);
        const int colourRow = hobarth::spriteColourRow(mirrored, bank, colourCode);
        const int left = 2 * slot.b0 - kSpriteLeftUnits;
        const int top = 2 * slot.b3 - kSpriteTopUnits;
        const int sourceLeft = code * kSpriteUnits;
        const int sourceTop = colourRow * kSpriteUnits;
        return sheetBlock(
            {left, top, left + kSpriteUnits, top + kSpriteUnits},
            {sourceLeft, sourceTop, sourceLeft + kSpriteUnits, sourceTop + kSpriteUnits});
    };

    drawTileSpriteFrame(target, image, dirtyList, spriteParts, kPresentTopRow, placeCell,
                        placeSprite);
}

}  // namespace zoop
