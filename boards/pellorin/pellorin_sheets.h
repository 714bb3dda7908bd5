// Zoop Pellorin's two sheets, named once: their bitmap ids, their sizes and where each
// cell lies. The video code, the sheetgen recipe (pellorin_sheet_layout.cpp), the
// tests and the bench all use these names. Both sheets hold every cell in window
// orientation.
//
//   105 tiles:   1024 x 32, uncompressed. Tile index i (0..511: the code + 256 x the
//                tile bank) in colour variant v (0..15) is the 2 x 2 cell at (2i, 2v);
//                the video draws variant 0 only.
//   104 sprites: 1024 x 512, run-length compressed. Sprite code c (0..255) in cell row
//                r is the 4 x 4 cell at (4c, 4r); r = 32 x picture variant + 16 x
//                palette bank + colour code. Variant 0 is as drawn, 1 upside down, 2
//                mirrored left to right, 3 both. Black is transparent.
#pragma once

#include "boards/common/sheet_cell.h"

namespace zoop::pellorin {

inline constexpr int kSpriteSheetId = 104;  // -> Display::spriteSheet
inline constexpr int kTileSheetId = 105;    // -> Display::tileSheet

inline constexpr int kTileCodes = 256;  // per tile bank
inline constexpr int kTileBanks = 2;
inline constexpr int kTileIndices = kTileCodes * kTileBanks;  // 512
inline constexpr int kTileVariants = 16;                      // colour variants down the tile sheet
inline constexpr int kSpriteCodes = 256;
inline constexpr int kColourCodes = 16;  // per palette bank
inline constexpr int kPaletteBanks = 2;
inline constexpr int kPictureVariants = 4;
inline constexpr int kRowsPerVariant = kColourCodes * kPaletteBanks;  // 32

inline constexpr int kTileCellPixels = 2;    // a tile is 2 x 2 in the sheet and in the window
inline constexpr int kSpriteCellPixels = 4;  // a sprite is 4 x 4

inline constexpr int kTileSheetWidth = kTileCellPixels * kTileIndices;
inline constexpr int kTileSheetHeight = kTileCellPixels * kTileVariants;
inline constexpr int kSpriteSheetWidth = kSpriteCellPixels * kSpriteCodes;
inline constexpr int kSpriteSheetHeight = kSpriteCellPixels * kRowsPerVariant * kPictureVariants;

// The picture variant of a sprite's two flags.
constexpr int pictureVariant(bool upsideDown, bool mirrored) {
    return (upsideDown ? 1 : 0) + (mirrored ? 2 : 0);
}

constexpr int tileIndex(int tileCode, int tileBank) { return tileCode + kTileCodes * tileBank; }

constexpr int spriteRow(int variant, int paletteBank, int colourCode) {
    return kRowsPerVariant * variant + kColourCodes * paletteBank + colourCode;
}

constexpr SheetCell tileCell(int index, int colourVariant) {
    return {kTileCellPixels * index, kTileCellPixels * colourVariant};
}

constexpr SheetCell spriteCell(int spriteCode, int row) {
    return {kSpriteCellPixels * spriteCode, kSpriteCellPixels * row};
}

static_assert(kTileSheetWidth == 1024 && kTileSheetHeight == 32);
static_assert(kSpriteSheetWidth == 1024 && kSpriteSheetHeight == 512);

}  // namespace zoop::pellorin
