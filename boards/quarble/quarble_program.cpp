#include "boards/quarble/quarble_program.h"

#include <array>
#include <cstdint>

#include "shell/splash_lines.h"

namespace zoop {

namespace {

constexpr auto kSplashLines = splashLines({"ZOOP QUARBLE"}, 24, 64);

// Sprite codes 16, 17 over 18, 19 in colour 1 as one 8 x 8 picture, then sprite code
// 32 in colours 1, 3, 5 and 7, copied from the sprite sheet.
constexpr std::array<SplashPicture, 6> kSplashPictures = {{
    // source x  y    w  h    dest x  y
    {64,   4,   8, 4,   12, 12},
    {72,   4,   8, 4,   12, 16},
    {128,  4,   4, 4,   24, 15},
    {128, 12,   4, 4,   29, 15},
    {128, 20,   4, 4,   34, 15},
    {128, 28,   4, 4,   39, 15},
}};

constexpr std::array<uint32_t, 1> kFontColours = {0xFFFFFF};  // white

}  // namespace

// clang-format off
const ProgramTable quarbleProgram = {
    .windowClassName = "ZOOPQUARBLE_1111", .programName = "Zoop Quarble",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {},
    .fontBitmapId = 101, .firstSheetBitmapId = 102, .secondSheetBitmapId = 103,
    .splashLines = kSplashLines, .splashPictures = kSplashPictures,
    .keyLayout = kArrowDigitLayout,
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 4, .runLengthEncoded = false},
};
// clang-format on

}  // namespace zoop
