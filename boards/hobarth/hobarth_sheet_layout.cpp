// Zoop Hobarth's sheets, painted from boards/hobarth/art in window orientation (a cell
// shows its picture as the window shows it); the geometry is in hobarth_sheets.h.
//   105 tiles:   tile code c in colour row r at (2c, 2r), for the 64 rows of the four
//                palette banks.
//   104 sprites: sprite code c in colour row r at (4c, 4r), rows 64..127 the same
//                pictures mirrored left to right. Pen 0 is black, so it is transparent.
#include "boards/hobarth/hobarth_sheets.h"
#include "tools/sheetgen/layout.h"
#include "tools/sheetgen/reduce.h"
#include "tools/sheetgen/sheet_painter.h"

namespace zoop::sheetgen {

namespace {

using Sheets = HobarthSheets;

constexpr int kPens = 4;
constexpr int kMaxColours = 256;

bool checkArt(const ArtSet& art, std::string& error) {
    return checkArtFits(art, kMaxColours, Sheets::kColourRows, kPens, Sheets::kTileCodes,
                        Sheets::kSpriteCodes, error);
}

bool buildTileSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(Sheets::kTileSheetWidth, Sheets::kTileSheetHeight, art.palette);
    for (int code = 0; code < Sheets::kTileCodes; ++code) {
        const PenGrid reduced = reduceQuarter(tilePicture(art, code));
        for (int row = 0; row < Sheets::kColourRows; ++row) {
            paintCell(sheet, Sheets::tileX(code), Sheets::tileY(row), reduced,
                      art.colourCodes[static_cast<size_t>(row)]);
        }
    }
    return true;
}

bool buildSpriteSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    sheet = IndexedImage(Sheets::kSpriteSheetWidth, Sheets::kSpriteSheetHeight, art.palette);
    for (int code = 0; code < Sheets::kSpriteCodes; ++code) {
        const PenGrid picture = spritePicture(art, code);
        const PenGrid reduced = reduceQuarter(picture);
        const PenGrid mirrored = reduceQuarter(mirroredLeftRight(picture));
        for (int row = 0; row < Sheets::kColourRows; ++row) {
            const ColourCode& colour = art.colourCodes[static_cast<size_t>(row)];
            paintCell(sheet, Sheets::spriteX(code), Sheets::spriteY(row), reduced, colour);
            paintCell(sheet, Sheets::spriteX(code), Sheets::spriteY(Sheets::kMirrorRows + row),
                      mirrored, colour);
        }
    }
    return true;
}

}  // namespace

Layout hobarthLayout() {
    return {"hobarth",
            {
                {Sheets::kSpriteSheetId, Sheets::kSpriteSheetWidth, Sheets::kSpriteSheetHeight,
                 {8, Compression::rle},
                 "sprites: code c in colour row r at (4c, 4r), rows 64-127 mirrored", buildSpriteSheet},
                {Sheets::kTileSheetId, Sheets::kTileSheetWidth, Sheets::kTileSheetHeight,
                 {8, Compression::rle}, "tiles: code c in colour row r at (2c, 2r)", buildTileSheet},
            }};
}

}  // namespace zoop::sheetgen
