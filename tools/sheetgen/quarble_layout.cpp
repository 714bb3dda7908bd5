// Zoop Quarble's sheets, in window orientation (a cell shows its picture as the
// window shows it):
//   102 tiles:   512 x 64, 16 colours. Tile code c (0..255) in colour k (0..31) is the
//                2 x 2 cell at (2c, 2k).
//   103 sprites: 256 x 512, 16 colours. Sprite code c (0..63) with flip bits f (0..3)
//                in colour k (0..31) is the 4 x 4 cell at (4c, 4(32f + k)). In band f,
//                bit 0 mirrors the picture top to bottom and bit 1 left to right.
#include "tools/sheetgen/layout.h"
#include "tools/sheetgen/reduce.h"
#include "tools/sheetgen/sheet_painter.h"

namespace zoop::sheetgen {

namespace {

constexpr int kTileCodes = 256;
constexpr int kSpriteCodes = 64;
constexpr int kColourCodes = 32;
constexpr int kPens = 4;
constexpr int kColours = 16;
constexpr int kFlipBands = 4;

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kColours, kColourCodes, kPens, kTileCodes, kSpriteCodes, error);
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(2 * kTileCodes, 2 * kColourCodes, art.palette);
    for (int c = 0; c < kTileCodes; ++c) {
        const PenGrid reduced = reduceQuarter(tilePicture(art, c));
        for (int k = 0; k < kColourCodes; ++k) {
            paintCell(sheet, 2 * c, 2 * k, reduced, art.colourCodes[k]);
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(4 * kSpriteCodes, 4 * kColourCodes * kFlipBands, art.palette);
    for (int c = 0; c < kSpriteCodes; ++c) {
        const PenGrid picture = spritePicture(art, c);
        for (int f = 0; f < kFlipBands; ++f) {
            const PenGrid reduced = reduceQuarter(flipped(picture, f));
            for (int k = 0; k < kColourCodes; ++k) {
                paintCell(sheet, 4 * c, 4 * (kColourCodes * f + k), reduced, art.colourCodes[k]);
            }
        }
    }
    return true;
}

}  // namespace

Layout quarbleLayout() {
    return {"quarble",
            {
                {102, 512, 64, {4, Compression::none}, "tiles: code c in colour k at (2c, 2k)",
                 buildTileSheet},
                {103, 256, 512, {4, Compression::none},
                 "sprites: code c, flip bits f, colour k at (4c, 4(32f + k))", buildSpriteSheet},
            }};
}

}  // namespace zoop::sheetgen
