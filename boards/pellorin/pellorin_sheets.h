// The geometry of Zoop Pellorin's two sheets, named once for the video code, the sheet
// recipe, the tests and the bench. Both sheets hold every cell in window orientation.
//
//   bitmap 105, tiles:   1024 x 32, uncompressed. Tile index i (0..511, code + 256 x
//                        tile bank) is the 2 x 2 cell at (2i, 2v) in colour variant v
//                        (0..15); the video draws variant 0 only.
//   bitmap 104, sprites: 1024 x 512, run-length compressed. Sprite code c (0..255) in
//                        cell row r is the 4 x 4 cell at (4c, 4r); r = 32 x picture
//                        variant + 16 x palette bank + colour code. Variant 0 is as
//                        drawn, 1 upside down, 2 mirrored left to right, 3 both.
//                        Black is transparent.
#pragma once

namespace zoop {

struct PellorinSheets {
    static constexpr int kSpriteSheetId = 104;
    static constexpr int kTileSheetId = 105;

    static constexpr int kTileCodes = 256;  // per tile bank
    static constexpr int kTileBanks = 2;
    static constexpr int kTileIndices = kTileCodes * kTileBanks;  // 512
    static constexpr int kTileVariants = 16;  // colour variants down the tile sheet
    static constexpr int kSpriteCodes = 256;
    static constexpr int kColourCodes = 16;  // per palette bank
    static constexpr int kPaletteBanks = 2;
    static constexpr int kPictureVariants = 4;
    static constexpr int kRowsPerVariant = kColourCodes * kPaletteBanks;  // 32

    static constexpr int kCellPixels = 2;    // a tile cell, in the window and the sheet
    static constexpr int kSpritePixels = 4;  // a sprite cell

    static constexpr int kTileSheetWidth = kCellPixels * kTileIndices;                 // 1024
    static constexpr int kTileSheetHeight = kCellPixels * kTileVariants;               // 32
    static constexpr int kSpriteSheetWidth = kSpritePixels * kSpriteCodes;             // 1024
    static constexpr int kSpriteSheetHeight = kSpritePixels * kRowsPerVariant * kPictureVariants;  // 512

    // Picture variants by the sprite's two flags.
    static constexpr int pictureVariant(bool upsideDown, bool mirrored) {
        return (upsideDown ? 1 : 0) + (mirrored ? 2 : 0);
    }
    static constexpr int tileIndex(int code, int tileBank) { return code + kTileCodes * tileBank; }
    static constexpr int spriteRow(int variant, int paletteBank, int colourCode) {
        return kRowsPerVariant * variant + kColourCodes * paletteBank + colourCode;
    }
    // Top-left sheet pixel of a cell.
    static constexpr int tileX(int index) { return kCellPixels * index; }
    static constexpr int tileY(int colourVariant) { return kCellPixels * colourVariant; }
    static constexpr int spriteX(int code) { return kSpritePixels * code; }
    static constexpr int spriteY(int row) { return kSpritePixels * row; }
};

}  // namespace zoop
