// The geometry of Zoop Trovel's two sheets, named once: the video code, the sheetgen
// recipe, the tests and the bench all place cells with these functions.
//
//   spriteSheet, bitmap 104: 256 x 512, 8 bits per pixel. Sprite code n (0..63) with
//       flip bits f (0..3) in colour k (0..31) is the 4 x 4 cell at (4n, 4(32f + k)).
//       Band f = 0 holds the sprite as it is, 1 mirrored top to bottom, 2 mirrored left
//       to right, 3 both, as seen in the window. Transparent pixels are black.
//   tileSheet, bitmap 105: 512 x 128, 8 bits per pixel. Tile code c (0..255) in colour
//       k (0..31) of tile bank b (0, 1) is the 2 x 2 cell at (2c, 2(32b + k)).
//
//     const SheetCell cell = trovel::tileCell(code, colour, bank);
//     blit(background, x, y, trovel::kTileCellPixels, trovel::kTileCellPixels,
//          tileSheet, cell.x, cell.y, RasterOp::srcCopy);
#pragma once

#include "boards/common/sheet_cell.h"

namespace zoop::trovel {

inline constexpr int kSpriteSheetId = 104;  // -> Display::spriteSheet
inline constexpr int kTileSheetId = 105;    // -> Display::tileSheet

inline constexpr int kTileCodes = 256;
inline constexpr int kSpriteCodes = 64;
inline constexpr int kColourCodes = 32;  // colour bytes keep their low five bits
inline constexpr int kTileBanks = 2;
inline constexpr int kFlipBands = 4;

inline constexpr int kTileCellPixels = 2;    // an 8 x 8 tile at a quarter of its size
inline constexpr int kSpriteCellPixels = 4;  // a 16 x 16 sprite at a quarter of its size

inline constexpr int kTileSheetWidth = kTileCellPixels * kTileCodes;                      // 512
inline constexpr int kTileSheetHeight = kTileCellPixels * kColourCodes * kTileBanks;      // 128
inline constexpr int kSpriteSheetWidth = kSpriteCellPixels * kSpriteCodes;                // 256
inline constexpr int kSpriteSheetHeight = kSpriteCellPixels * kColourCodes * kFlipBands;  // 512

constexpr SheetCell tileCell(int code, int colour, int bank) {
    return {kTileCellPixels * code, kTileCellPixels * (kColourCodes * bank + colour)};
}

constexpr SheetCell spriteCell(int code, int flipBits, int colour) {
    return {kSpriteCellPixels * code, kSpriteCellPixels * (kColourCodes * flipBits + colour)};
}

// Flip bits of a sprite attribute byte (its low two bits).
inline constexpr int kFlipTopToBottom = 1;
inline constexpr int kFlipLeftToRight = 2;

static_assert(kTileSheetWidth == 512 && kTileSheetHeight == 128);
static_assert(kSpriteSheetWidth == 256 && kSpriteSheetHeight == 512);

}  // namespace zoop::trovel
