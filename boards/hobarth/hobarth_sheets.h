// Zoop Hobarth's two sheets, named once: their bitmap ids, their sizes and where each
// cell lies. The video code, the sheetgen recipe (hobarth_sheet_layout.cpp), the
// tests and the bench all use these names. Both sheets hold every cell in window
// orientation.
//
//   105 tiles:   512 x 128. Tile code c (0..255) in colour row r (0..63) is the 2 x 2
//                cell at (2c, 2r); r = 16 x palette bank + colour code.
//   104 sprites: 512 x 512. Sprite code c (0..127) in colour row r (0..127) is the
//                4 x 4 cell at (4c, 4r); r = 64 x mirror + 16 x palette bank + colour
//                code. Rows 64..127 are rows 0..63 mirrored left to right. Black is
//                transparent.
#pragma once

#include "boards/common/sheet_cell.h"

namespace zoop::hobarth {

inline constexpr int kSpriteSheetId = 104;  // -> Display::spriteSheet
inline constexpr int kTileSheetId = 105;    // -> Display::tileSheet

inline constexpr int kTileCodes = 256;
inline constexpr int kSpriteCodes = 128;
inline constexpr int kColourCodes = 16;  // per palette bank
inline constexpr int kPaletteBanks = 4;
inline constexpr int kColourRows = kColourCodes * kPaletteBanks;  // 64, tiles and sprites
inline constexpr int kMirrorRows = kColourRows;                   // the mirrored sprite rows follow

inline constexpr int kTileCellPixels = 2;    // a tile is 2 x 2 in the sheet and in the window
inline constexpr int kSpriteCellPixels = 4;  // a sprite is 4 x 4

inline constexpr int kTileSheetWidth = kTileCellPixels * kTileCodes;
inline constexpr int kTileSheetHeight = kTileCellPixels * kColourRows;
inline constexpr int kSpriteSheetWidth = kSpriteCellPixels * kSpriteCodes;
inline constexpr int kSpriteSheetHeight = kSpriteCellPixels * (kMirrorRows + kColourRows);

constexpr int tileColourRow(int paletteBank, int colourCode) {
    return kColourCodes * paletteBank + colourCode;
}

constexpr int spriteColourRow(bool mirrored, int paletteBank, int colourCode) {
    return (mirrored ? kMirrorRows : 0) + kColourCodes * paletteBank + colourCode;
}

constexpr SheetCell tileCell(int tileCode, int colourRow) {
    return {kTileCellPixels * tileCode, kTileCellPixels * colourRow};
}

constexpr SheetCell spriteCell(int spriteCode, int colourRow) {
    return {kSpriteCellPixels * spriteCode, kSpriteCellPixels * colourRow};
}

static_assert(kTileSheetWidth == 512 && kTileSheetHeight == 128);
static_assert(kSpriteSheetWidth == 512 && kSpriteSheetHeight == 512);

}  // namespace zoop::hobarth
