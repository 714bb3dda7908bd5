// Zoop Trovel's sheets, painted from art/ (geometry in boards/trovel/trovel_sheets.h),
// in window orientation: a cell shows its picture as the window shows it.
//   104 sprites: code n in colour k with flip bits f at (4n, 4(32f + k)); bit 0 of f
//                mirrors top to bottom, bit 1 left to right; transparent pixels black.
//   105 tiles:   code c in colour k of bank b at (2c, 2(32b + k)). Art for bank 1 is
//                written as tile 0x100 + c; a bank-1 code without art of its own shows
//                its bank-0 cell with pens 0 and 1 exchanged and pens 2 and 3 exchanged
//                (text in inverse): every pixel of the cell changes, so a change of bank
//                is always visible.
#include <array>

#include "boards/trovel/trovel_descriptor.h"
#include "boards/trovel/trovel_sheets.h"
#include "paint/reduce.h"
#include "paint/sheet_painter.h"

namespace zoop::paint {

namespace {

using namespace zoop::trovel;

constexpr int kPens = 4;
constexpr int kColours = 256;           // 8 bits per pixel
constexpr int kBankOneArtBase = 0x100;  // art code of bank-1 tile c is 0x100 + c
constexpr BmpFormat kSheetFormat{8, Compression::none};

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kColours, kColourCodes, kPens, kTileBanks * kTileCodes, kSpriteCodes,
                        error);
}

// Every pen exchanged with its partner: 0 with 1, 2 with 3.
PenGrid inverse(const PenGrid& picture) {
    PenGrid result = picture;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            result.set(x, y, static_cast<uint8_t>(picture.at(x, y) ^ 1));
        }
    }
    return result;
}

// The quarter-size cell of a tile code in a bank.
PenGrid bankCell(const ArtSet& art, int code, int bank) {
    const PenGrid bankZero = reduceQuarter(tilePicture(art, code));
    if (bank == 0) return bankZero;
    const auto own = art.tiles.find(kBankOneArtBase + code);
    return own != art.tiles.end() ? reduceQuarter(own->second) : inverse(bankZero);
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kTileSheetWidth, kTileSheetHeight, art.palette);
    for (int bank = 0; bank < kTileBanks; ++bank) {
        for (int c = 0; c < kTileCodes; ++c) {
            const PenGrid reduced = bankCell(art, c, bank);
            for (int k = 0; k < kColourCodes; ++k) {
                const SheetCell cell = tileCell(c, k, bank);
                paintCell(sheet, cell.x, cell.y, reduced, art.colourCodes[static_cast<size_t>(k)]);
            }
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kSpriteSheetWidth, kSpriteSheetHeight, art.palette);
    for (int n = 0; n < kSpriteCodes; ++n) {
        const PenGrid picture = spritePicture(art, n);
        for (int f = 0; f < kFlipBands; ++f) {
            const PenGrid reduced = reduceQuarter(flipped(picture, f));
            for (int k = 0; k < kColourCodes; ++k) {
                const SheetCell cell = spriteCell(n, f, k);
                paintCell(sheet, cell.x, cell.y, reduced, art.colourCodes[static_cast<size_t>(k)]);
            }
        }
    }
    return true;
}

}  // namespace

std::span<const SheetRecipe> trovelSheetRecipes() {
    static constexpr std::array<SheetRecipe, 2> kRecipes{{
        {kSpriteSheetId, kSpriteSheetWidth, kSpriteSheetHeight, kSheetFormat,
         "sprites: code n, flip bits f, colour k at (4n, 4(32f + k))", buildSpriteSheet},
        {kTileSheetId, kTileSheetWidth, kTileSheetHeight, kSheetFormat,
         "tiles: code c in colour k of bank b at (2c, 2(32b + k))", buildTileSheet},
    }};
    return kRecipes;
}

}  // namespace zoop::paint
