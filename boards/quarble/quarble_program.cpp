#include "boards/quarble/quarble_program.h"

#include <array>
#include <cstdint>

#include "boards/quarble/quarble_sheets.h"
#include "boards/splash_lines.h"

namespace zoop {

namespace {

using namespace quarble;

constexpr auto kSplashLines = splashLines({"ZOOP QUARBLE"}, 24, 64);

// A plain copy of a block of the sprite sheet whose top-left corner is the given cell.
constexpr SplashPicture spritePicture(SheetCell cell, int width, int height, int destX, int destY) {
    return {cell.x, cell.y, width, height, destX, destY};
}

// Sprite codes 16, 17 over 18, 19 in colour 1 as one 8 x 8 picture (each pair lies side
// by side in the sheet), then sprite code 32 in colours 1, 3, 5 and 7 in a row.
constexpr std::array<SplashPicture, 6> kSplashPictures = {{
    //            sprite code flip colour      w  h   dest x  y
    spritePicture(spriteCell(16, 0, 1), 8, 4, 12, 12),
    spritePicture(spriteCell(18, 0, 1), 8, 4, 12, 16),
    spritePicture(spriteCell(32, 0, 1), 4, 4, 24, 15),
    spritePicture(spriteCell(32, 0, 3), 4, 4, 29, 15),
    spritePicture(spriteCell(32, 0, 5), 4, 4, 34, 15),
    spritePicture(spriteCell(32, 0, 7), 4, 4, 39, 15),
}};

constexpr std::array<uint32_t, 1> kFontColours = {0xFFFFFF};  // white

}  // namespace

// clang-format off
const ProgramTable quarbleProgram = {
    .windowClassName = "ZOOPQUARBLE_1111", .programName = "Zoop Quarble",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {},
    .fontBitmapId = 101, .firstSheetBitmapId = kTileSheetId, .secondSheetBitmapId = kSpriteSheetId,
    .splashLines = kSplashLines, .splashPictures = kSplashPictures,
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 4, .runLengthEncoded = false},
};
// clang-format on

}  // namespace zoop
