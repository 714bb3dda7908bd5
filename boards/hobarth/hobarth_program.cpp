#include "boards/hobarth/hobarth_program.h"

#include <array>

#include "boards/hobarth/hobarth_sheets.h"

namespace zoop {

namespace {

// The two titles, the maker's web address one word a line, and the maker.
constexpr std::array<SplashLine, 8> kSplashLines = {{
    {"ZOOP", 2},
    {"HOBARTH", 8},
    {"WWW.", 20},
    {"ZOOP", 26},
    {"KALVERT", 32},
    {"GAMES", 38},
    {".COM", 44},
    {"FROM KALVERT", 56},
}};

}  // namespace

// The tile sheet goes to Display::tileSheet and the sprite sheet to
// Display::spriteSheet, whatever their ids.
// clang-format off
const ProgramTable hobarthProgram = {
    .windowClassName = "ZOOPHOBARTH_9X", .programName = "Zoop Hobarth",
    .windowWidth = 64, .windowHeight = 64, .cornerOffsetX = 32, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101,
    .firstSheetBitmapId = HobarthSheets::kTileSheetId,
    .secondSheetBitmapId = HobarthSheets::kSpriteSheetId,
    .splashLines = kSplashLines, .splashPictures = {},
    .keyLayout = kFullKeyLayout,
};
// clang-format on

}  // namespace zoop
