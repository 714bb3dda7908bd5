// Zoop Quarble's two sheets, named once: their bitmap ids, their sizes and where each
// cell lies. The video code, the sheetgen recipe (quarble_sheet_layout.cpp), the
// splash pictures (quarble_program.cpp), the tests and the bench all use these names;
// the build's sheet ids (CMakeLists.txt) are checked against them by sheetgen.
//
//   102 tiles:   512 x 64. Tile code c (0..255) in colour k (0..31) is the 2 x 2 cell
//                at (2c, 2k): 256 codes across, 32 colours down.
//   103 sprites: 256 x 512. Sprite code c (0..63) with flip bits f (0..3) in colour k
//                (0..31) is the 4 x 4 cell at (4c, 4(32f + k)): four bands of 128 rows,
//                one per value of the flip bits, each 32 colours of 64 codes.
#pragma once

#include "boards/common/sheet_cell.h"

namespace zoop::quarble {

inline constexpr int kTileSheetId = 102;    // -> Display::tileSheet
inline constexpr int kSpriteSheetId = 103;  // -> Display::spriteSheet

inline constexpr int kTileCodes = 256;
inline constexpr int kSpriteCodes = 64;
inline constexpr int kColourCodes = 32;  // the low five bits of a colour byte, tiles and sprites
inline constexpr int kFlipBands = 4;     // one band of sprite cells per value of the flip bits

inline constexpr int kTileCellPixels = 2;    // a tile is 2 x 2 in the sheet and in the window
inline constexpr int kSpriteCellPixels = 4;  // a sprite is 4 x 4

inline constexpr int kTileSheetWidth = kTileCellPixels * kTileCodes;
inline constexpr int kTileSheetHeight = kTileCellPixels * kColourCodes;
inline constexpr int kSpriteSheetWidth = kSpriteCellPixels * kSpriteCodes;
inline constexpr int kSpriteSheetHeight = kSpriteCellPixels * kColourCodes * kFlipBands;

constexpr SheetCell tileCell(int tileCode, int colour) {
    return {kTileCellPixels * tileCode, kTileCellPixels * colour};
}

constexpr SheetCell spriteCell(int spriteCode, int flipBits, int colour) {
    return {kSpriteCellPixels * spriteCode, kSpriteCellPixels * (kColourCodes * flipBits + colour)};
}

static_assert(kTileSheetWidth == 512 && kTileSheetHeight == 64);
static_assert(kSpriteSheetWidth == 256 && kSpriteSheetHeight == 512);

}  // namespace zoop::quarble
