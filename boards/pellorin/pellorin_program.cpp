#include "boards/pellorin/pellorin_program.h"

#include <array>
#include <cstdint>

#include "boards/pellorin/pellorin_sheets.h"
#include "boards/splash_lines.h"

namespace zoop {

namespace {

// Computed at compile time; the table pairs this text with an empty picture list.
constexpr auto kSplashLines = splashLines({"ZOOP", "PELLORIN"}, 16, 48);

// Red is the high byte: 0x94, 0x8D, 0xF5 is 148, 141, 245.
constexpr std::array<uint32_t, 1> kFontColours = {0x948DF5};  // lavender

}  // namespace

// The window shows a 64 x 56 part of the 64 x 64 composite.
// clang-format off
const ProgramTable pellorinProgram = {
    .windowClassName = "ZOOPPELLORIN_1000", .programName = "Zoop Pellorin",
    .windowWidth = 64, .windowHeight = 56, .cornerOffsetX = 32, .cornerOffsetY = 28,
    .present = {64, 56}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = pellorin::kTileSheetId,
    .secondSheetBitmapId = pellorin::kSpriteSheetId,
    .splashLines = kSplashLines, .splashPictures = {},
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 8, .runLengthEncoded = false},
};
// clang-format on

}  // namespace zoop
