// Zoop Juxlow's sheets painted from art/ (the geometry is in juxlow_sheets.h):
//   103 objects: 256 x 128, 8 bits per pixel. Object g in colour k on black at
//                (4g, 4k), the same on dark blue at (4g, 4(k + 8)); bands 16..31 black.
//   106 masks:   256 x 8, 4 bits per pixel. Object g's mask at (4g, 0), white exactly
//                where its pictures are black; rows 4..7 black.
// Both turned bands are left black: the program completes them at start-up.
#include <array>

#include "boards/juxlow/juxlow_descriptor.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "paint/reduce.h"
#include "paint/sheet_painter.h"

namespace zoop::paint {

namespace {

using namespace zoop::juxlow;

constexpr int kPens = 4;
constexpr int kArtColours = 255;  // one palette entry stays for the dark ground
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDarkGroundRgb{(kDarkGround >> 16) & 0xFF, (kDarkGround >> 8) & 0xFF,
                             kDarkGround & 0xFF};

// The masks rely on black meaning "no picture" in every colour, and the dark bands on
// black being the ground alone: no pen but pen 0 may be black or the dark ground.
bool checkArt(const ArtSet& art, std::string& error) {
    if (!checkArtFits(art, kArtColours, kColours, kPens, 0, kObjects, error)) return false;
    for (int k = 0; k < kColours; ++k) {
        const ColourCode& code = art.colourCodes[static_cast<size_t>(k)];
        for (int pen = 1; pen < kPens; ++pen) {
            const Rgb colour = art.palette[code[static_cast<size_t>(pen)]];
            if (colour == kBlack || colour == kDarkGroundRgb) {
                error = "colour " + std::to_string(k) + " pen " + std::to_string(pen) +
                        " is black or the dark ground; only pen 0 may be";
                return false;
            }
        }
    }
    return true;
}

PenGrid reducedObject(const ArtSet& art, int object) {
    return reduceQuarter(spritePicture(art, object));
}

bool buildObjectSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    if (!checkArt(art, error)) return false;
    std::vector<Rgb> palette = art.palette;
    const int darkGroundIndex = static_cast<int>(palette.size());
    palette.push_back(kDarkGroundRgb);
    sheet = IndexedImage(kObjectSheetWidth, kObjectSheetHeight, palette);
    for (int g = 0; g < kObjects; ++g) {
        const PenGrid reduced = reducedObject(art, g);
        for (int k = 0; k < kColours; ++k) {
            const ColourCode& colour = art.colourCodes[static_cast<size_t>(k)];
            const SheetCell upright = objectCell(g, k);
            const SheetCell dark = objectCell(g, kDarkGroundBand + k);
            paintCell(sheet, upright.x, upright.y, reduced, colour);
            paintCell(sheet, dark.x, dark.y, reduced, colour, darkGroundIndex);
        }
    }
    return true;
}

bool buildMaskSheet(const ArtSet& art, IndexedImage& sheet, std::string& error) {
    IndexedImage objects;
    if (!buildObjectSheet(art, objects, error)) return false;
    constexpr uint8_t kBlackIndex = 0, kWhiteIndex = 1;
    sheet = IndexedImage(kMaskSheetWidth, kMaskSheetHeight, {kBlack, kWhite});
    for (int g = 0; g < kObjects; ++g) {
        const SheetCell mask = maskCell(g, false);
        paintMask(sheet, mask.x, mask.y, reducedObject(art, g), kWhiteIndex, kBlackIndex);
    }
    // A sprite is masked, then ORed: it covers exactly its own shape only if each mask
    // is white exactly where every one of its object's pictures is black.
    for (int g = 0; g < kObjects; ++g) {
        for (int k = 0; k < kColours; ++k) {
            for (int j = 0; j < kCellPixels; ++j) {
                for (int i = 0; i < kCellPixels; ++i) {
                    const SheetCell picture = objectCell(g, k);
                    const SheetCell mask = maskCell(g, false);
                    const bool black = objects.colourAt(picture.x + i, picture.y + j) == kBlack;
                    const bool white = sheet.colourAt(mask.x + i, mask.y + j) == kWhite;
                    if (black != white) {
                        error = "object " + std::to_string(g) + " in colour " + std::to_string(k) +
                                ": its mask is not white exactly where "
                                "the picture is black";
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

std::span<const SheetRecipe> juxlowSheetRecipes() {
    static constexpr std::array<SheetRecipe, 2> kRecipes{{
        {kObjectSheetId,
         kObjectSheetWidth,
         kObjectSheetHeight,
         {8, Compression::none},
         "objects: object g in colour k at (4g, 4k), on dark blue at (4g, 4(k + 8))",
         buildObjectSheet},
        {kMaskSheetId,
         kMaskSheetWidth,
         kMaskSheetHeight,
         {4, Compression::none},
         "masks: object g's mask at (4g, 0), white where its pictures are black",
         buildMaskSheet},
    }};
    return kRecipes;
}

}  // namespace zoop::paint
