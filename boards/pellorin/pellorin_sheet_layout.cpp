// Zoop Pellorin's sheets, painted from boards/pellorin/art in window orientation (a
// cell shows its picture as the window shows it); the geometry is pellorin_sheets.h's.
//   105 tiles:   tile index i (0..511) in colour variant v at (2i, 2v). The video shows
//                variant 0 only, so a tile's colour goes with its code: variant v of code
//                c takes colour code (c / 16 + v) mod 16. Set 0 (indices 0..255) is
//                painted in colour rows 0..15, set 1 (256..511) in rows 16..31, so the two
//                sets look different; an index of set 1 without art of its own shows the
//                picture of its code in set 0.
//   104 sprites: sprite code c at (4c, 4r), r = 32 x picture variant + 16 x palette bank
//                + colour code: as drawn, upside down, mirrored, and both.
#include <array>

#include "boards/pellorin/pellorin_descriptor.h"
#include "boards/pellorin/pellorin_sheets.h"
#include "paint/reduce.h"
#include "paint/sheet_painter.h"

namespace zoop::paint {

namespace {

using namespace zoop::pellorin;

constexpr int kPens = 4;
constexpr int kMaxColours = 256;
constexpr int kColourRows = kColourCodes * kPaletteBanks;  // 32

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kMaxColours, kColourRows, kPens, kTileIndices, kSpriteCodes, error);
}

const ColourCode& colourRow(const ArtSet& art, int row) {
    return art.colourCodes[static_cast<size_t>(row)];
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kTileSheetWidth, kTileSheetHeight, art.palette);
    for (int index = 0; index < kTileIndices; ++index) {
        const int set = index / kTileCodes;
        const auto own = art.tiles.find(index);
        const PenGrid picture = own != art.tiles.end() ? own->second
                                                       : tilePicture(art, index % kTileCodes);
        const PenGrid reduced = reduceQuarter(picture);
        const int codeColour = (index % kTileCodes) / kColourCodes;
        for (int variant = 0; variant < kTileVariants; ++variant) {
            const int colour = (codeColour + variant) % kColourCodes;
            const SheetCell cell = tileCell(index, variant);
            paintCell(sheet, cell.x, cell.y, reduced, colourRow(art, kColourCodes * set + colour));
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kSpriteSheetWidth, kSpriteSheetHeight, art.palette);
    for (int code = 0; code < kSpriteCodes; ++code) {
        const PenGrid picture = spritePicture(art, code);
        const PenGrid variants[kPictureVariants] = {
            reduceQuarter(picture),                     // as drawn
            reduceQuarter(mirroredTopBottom(picture)),  // upside down
            reduceQuarter(mirroredLeftRight(picture)),  // mirrored
            reduceQuarter(turnedHalf(picture)),         // both
        };
        for (int variant = 0; variant < kPictureVariants; ++variant) {
            for (int bank = 0; bank < kPaletteBanks; ++bank) {
                for (int colour = 0; colour < kColourCodes; ++colour) {
                    const SheetCell cell = spriteCell(code, spriteRow(variant, bank, colour));
                    paintCell(sheet, cell.x, cell.y, variants[variant],
                              colourRow(art, kColourCodes * bank + colour));
                }
            }
        }
    }
    return true;
}

}  // namespace

std::span<const SheetRecipe> pellorinSheetRecipes() {
    static constexpr std::array<SheetRecipe, 2> kRecipes{{
        {kSpriteSheetId,
         kSpriteSheetWidth,
         kSpriteSheetHeight,
         {8, Compression::rle},
         "sprites: code c at (4c, 4r), r = 32 variant + 16 palette bank + colour",
         buildSpriteSheet},
        {kTileSheetId,
         kTileSheetWidth,
         kTileSheetHeight,
         {8, Compression::none},
         "tiles: index i (code + 256 bank) in variant v at (2i, 2v)",
         buildTileSheet},
    }};
    return kRecipes;
}

}  // namespace zoop::paint
