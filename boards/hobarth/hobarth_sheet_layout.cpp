// Zoop Hobarth's sheets, painted from boards/hobarth/art in window orientation (a cell
// shows its picture as the window shows it); the geometry is hobarth_sheets.h's.
//   105 tiles:   tile code c in colour row r at (2c, 2r), for the 64 rows of the four
//                palette banks.
//   104 sprites: sprite code c in colour row r at (4c, 4r), rows 64..127 the same
//                pictures mirrored left to right. Pen 0 is black, so it is transparent.
#include <array>

#include "boards/hobarth/hobarth_descriptor.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "paint/reduce.h"
#include "paint/sheet_painter.h"

namespace zoop::paint {

namespace {

using namespace zoop::hobarth;

constexpr int kPens = 4;
constexpr int kMaxColours = 256;

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kMaxColours, kColourRows, kPens, kTileCodes, kSpriteCodes, error);
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kTileSheetWidth, kTileSheetHeight, art.palette);
    for (int code = 0; code < kTileCodes; ++code) {
        const PenGrid reduced = reduceQuarter(tilePicture(art, code));
        for (int row = 0; row < kColourRows; ++row) {
            const SheetCell cell = tileCell(code, row);
            paintCell(sheet, cell.x, cell.y, reduced, art.colourCodes[static_cast<size_t>(row)]);
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(kSpriteSheetWidth, kSpriteSheetHeight, art.palette);
    for (int code = 0; code < kSpriteCodes; ++code) {
        const PenGrid picture = spritePicture(art, code);
        const PenGrid reduced = reduceQuarter(picture);
        const PenGrid mirrored = reduceQuarter(mirroredLeftRight(picture));
        for (int row = 0; row < kColourRows; ++row) {
            const ColourCode& colour = art.colourCodes[static_cast<size_t>(row)];
            const SheetCell cell = spriteCell(code, row);
            const SheetCell mirroredCell = spriteCell(code, kMirrorRows + row);
            paintCell(sheet, cell.x, cell.y, reduced, colour);
            paintCell(sheet, mirroredCell.x, mirroredCell.y, mirrored, colour);
        }
    }
    return true;
}

}  // namespace

std::span<const SheetRecipe> hobarthSheetRecipes() {
    static constexpr std::array<SheetRecipe, 2> kRecipes{{
        {kSpriteSheetId,
         kSpriteSheetWidth,
         kSpriteSheetHeight,
         {8, Compression::rle},
         "sprites: code c in colour row r at (4c, 4r), rows 64-127 mirrored",
         buildSpriteSheet},
        {kTileSheetId,
         kTileSheetWidth,
         kTileSheetHeight,
         {8, Compression::rle},
         "tiles: code c in colour row r at (2c, 2r)",
         buildTileSheet},
    }};
    return kRecipes;
}

}  // namespace zoop::paint
