#include "boards/hobarth/hobarth_program.h"

#include <array>
#include <cstdint>

#include "boards/hobarth/hobarth_sheets.h"
#include "boards/splash_lines.h"

namespace zoop {

namespace {

// Evaluated at compile time and kept in static storage, so it lasts as long as the table that uses
// it.
constexpr auto kSplashLines = splashLines({"ZOOP", "HOBARTH"}, 20, 56);

// Byte order is 0xRRGGBB: red 0xBD = 189, green and blue 3 each.
constexpr std::array<uint32_t, 1> kFontColours = {0xBD0303};  // red

}  // namespace

// clang-format off
const ProgramTable hobarthProgram = {
    .windowClassName = "ZOOPHOBARTH_9X", .programName = "Zoop Hobarth",
    .windowWidth = 64, .windowHeight = 64, .cornerOffsetX = 32, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = hobarth::kTileSheetId,
    .secondSheetBitmapId = hobarth::kSpriteSheetId,
    .splashLines = kSplashLines, .splashPictures = {},
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 24, .runLengthEncoded = false},
};
// clang-format on

}  // namespace zoop
