#include "boards/pellorin/pellorin_program.h"

#include <array>

#include "boards/pellorin/pellorin_sheets.h"

namespace zoop {

namespace {

// The two titles, the maker's web address one word a line, and the maker.
constexpr std::array<SplashLine, 8> kSplashLines = {{
    {"ZOOP", 2},
    {"PELLORIN", 8},
    {"WWW.", 16},
    {"ZOOP", 22},
    {"KALVERT", 28},
    {"GAMES", 34},
    {".COM", 40},
    {"FROM KALVERT", 48},
}};

}  // namespace

// The tile sheet goes to Display::tileSheet and the sprite sheet to
// Display::spriteSheet, whatever their ids. The window shows a 64 x 56 part of the
// 64 x 64 composite.
// clang-format off
const ProgramTable pellorinProgram = {
    .windowClassName = "ZOOPPELLORIN_1000", .programName = "Zoop Pellorin",
    .windowWidth = 64, .windowHeight = 56, .cornerOffsetX = 32, .cornerOffsetY = 28,
    .present = {64, 56}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101,
    .firstSheetBitmapId = PellorinSheets::kTileSheetId,
    .secondSheetBitmapId = PellorinSheets::kSpriteSheetId,
    .splashLines = kSplashLines, .splashPictures = {},
    .keyLayout = kFullKeyLayout,
};
// clang-format on

}  // namespace zoop
