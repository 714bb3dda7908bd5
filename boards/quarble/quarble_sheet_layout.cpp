// Zoop Quarble's sheets as sheetgen paints them from art/, in window orientation (a
// cell shows its picture as the window shows it); the geometry is quarble_sheets.h's.
// In sprite band f, bit 0 mirrors the picture top to bottom and bit 1 left to right.
#include <array>

#include "boards/quarble/quarble_descriptor.h"
#include "boards/quarble/quarble_sheets.h"
#include "paint/reduce.h"
#include "paint/sheet_painter.h"

namespace zoop::paint {

namespace {

using namespace zoop::quarble;

constexpr int kPens = 4;      // pens of a tile or sprite picture, pen 0 black
constexpr int kColours = 16;  // palette entries: both sheets are 16-colour bitmaps
constexpr BmpFormat kSheetFormat{4, Compression::none};

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kColours, kColourCodes, kPens, kTileCodes, kSpriteCodes, error);
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kTileSheetWidth, kTileSheetHeight, art.palette);
    for (int code = 0; code < kTileCodes; ++code) {
        const PenGrid reduced = reduceQuarter(tilePicture(art, code));
        for (int colour = 0; colour < kColourCodes; ++colour) {
            const SheetCell cell = tileCell(code, colour);
            paintCell(sheet, cell.x, cell.y, reduced, art.colourCodes[colour]);
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kSpriteSheetWidth, kSpriteSheetHeight, art.palette);
    for (int code = 0; code < kSpriteCodes; ++code) {
        const PenGrid picture = spritePicture(art, code);
        for (int flipBits = 0; flipBits < kFlipBands; ++flipBits) {
            const PenGrid reduced = reduceQuarter(flipped(picture, flipBits));
            for (int colour = 0; colour < kColourCodes; ++colour) {
                const SheetCell cell = spriteCell(code, flipBits, colour);
                paintCell(sheet, cell.x, cell.y, reduced, art.colourCodes[colour]);
            }
        }
    }
    return true;
}

}  // namespace

std::span<const SheetRecipe> quarbleSheetRecipes() {
    static constexpr std::array<SheetRecipe, 2> kRecipes{{
        {kTileSheetId, kTileSheetWidth, kTileSheetHeight, kSheetFormat,
         "tiles: code c in colour k at (2c, 2k)", buildTileSheet},
        {kSpriteSheetId, kSpriteSheetWidth, kSpriteSheetHeight, kSheetFormat,
         "sprites: code c, flip bits f, colour k at (4c, 4(32f + k))", buildSpriteSheet},
    }};
    return kRecipes;
}

}  // namespace zoop::paint
