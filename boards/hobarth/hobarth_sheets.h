// The geometry of Zoop Hobarth's two sheets, named once for the video code, the sheet
// recipe, the tests and the bench. Both sheets hold every cell in window orientation.
//
//   bitmap 105, tiles:   512 x 128. Tile code c (0..255) in colour row r (0..63) is the
//                        2 x 2 cell at (2c, 2r); r = 16 x palette bank + colour code.
//   bitmap 104, sprites: 512 x 512. Sprite code c (0..127) in colour row r (0..127) is
//                        the 4 x 4 cell at (4c, 4r); r = 64 x mirror + 16 x palette bank
//                        + colour code. Rows 64..127 are rows 0..63 mirrored left to
//                        right. Black is transparent.
#pragma once

namespace zoop {

struct HobarthSheets {
    static constexpr int kSpriteSheetId = 104;
    static constexpr int kTileSheetId = 105;

    static constexpr int kTileCodes = 256;
    static constexpr int kSpriteCodes = 128;
    static constexpr int kColourCodes = 16;  // per palette bank
    static constexpr int kPaletteBanks = 4;
    static constexpr int kColourRows = kColourCodes * kPaletteBanks;  // 64
    static constexpr int kMirrorRows = kColourRows;  // the mirrored group follows

    static constexpr int kCellPixels = 2;    // a tile cell, in the window and the sheet
    static constexpr int kSpritePixels = 4;  // a sprite cell

    static constexpr int kTileSheetWidth = kCellPixels * kTileCodes;         // 512
    static constexpr int kTileSheetHeight = kCellPixels * kColourRows;       // 128
    static constexpr int kSpriteSheetWidth = kSpritePixels * kSpriteCodes;   // 512
    static constexpr int kSpriteSheetHeight = kSpritePixels * 2 * kColourRows;  // 512

    static constexpr int tileColourRow(int paletteBank, int colourCode) {
        return kColourCodes * paletteBank + colourCode;
    }
    static constexpr int spriteColourRow(bool mirrored, int paletteBank, int colourCode) {
        return (mirrored ? kMirrorRows : 0) + kColourCodes * paletteBank + colourCode;
    }
    // Top-left sheet pixel of a cell.
    static constexpr int tileX(int code) { return kCellPixels * code; }
    static constexpr int tileY(int colourRow) { return kCellPixels * colourRow; }
    static constexpr int spriteX(int code) { return kSpritePixels * code; }
    static constexpr int spriteY(int colourRow) { return kSpritePixels * colourRow; }
};

}  // namespace zoop
