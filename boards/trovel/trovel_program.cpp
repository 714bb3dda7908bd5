#include "boards/trovel/trovel_program.h"

#include <array>
#include <cstdint>

#include "boards/splash_lines.h"
#include "boards/trovel/trovel_sheets.h"

namespace zoop {

namespace {

constexpr auto kSplashLines = splashLines({"ZOOP", "TROVEL"}, 22, 64);

constexpr std::array<uint32_t, 1> kFontColours = {0x05FFF0};  // cyan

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
    .splashLines = kSplashLines, .splashPictures = {},
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 8, .runLengthEncoded = true},
};
// clang-format on

}  // namespace zoop
