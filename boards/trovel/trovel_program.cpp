#include "boards/trovel/trovel_program.h"

#include <array>

#include "boards/trovel/trovel_sheets.h"

namespace zoop {

namespace {

// clang-format off
constexpr std::array<SplashLine, 8> kTrovelSplash{{
    // text        y
    {"ZOOP",        2},
    {"TROVEL",      8},
    {"WWW.",       22},
    {"ZOOP",       28},
    {"KALVERT",    34},
    {"GAMES",      40},
    {".COM",       46},
    {"FROM KALVERT", 64},
}};
// clang-format on

}  // namespace

// The tile sheet (bitmap 105) goes to the display's tile surface and the sprite sheet
// (bitmap 104) to its sprite surface.
// clang-format off
const ProgramTable trovelProgram = {
    .windowClassName = "ZOOPTROVEL_3", .programName = "Zoop Trovel",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {56, 72},
    .fontBitmapId = 101,
    .firstSheetBitmapId = trovel::kTileSheetId, .secondSheetBitmapId = trovel::kSpriteSheetId,
    .splashLines = kTrovelSplash, .splashPictures = {},
    .keyLayout = kFullKeyLayout,
};
// clang-format on

}  // namespace zoop
