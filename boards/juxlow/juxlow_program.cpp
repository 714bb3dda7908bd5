#include "boards/juxlow/juxlow_program.h"

#include <array>
#include <cstdint>

#include "boards/juxlow/juxlow_sheets.h"
#include "boards/splash_lines.h"

namespace zoop {

namespace {

using namespace juxlow;

constexpr auto kSplashLines = splashLines({"ZOOP JUXLOW"}, 16, 56);

// The font strip's lit pixels alternate green and yellow like a checkerboard.
constexpr std::array<uint32_t, 2> kFontColours = {0x00FF00, 0xFFFF00};

}  // namespace

// clang-format off
const ProgramTable juxlowProgram = {
    .windowClassName = "ZOOPJUXLOW_1111", .programName = "Zoop Juxlow",
    .windowWidth = 56, .windowHeight = 64, .cornerOffsetX = 28, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = kMaskSheetId, .secondSheetBitmapId = kObjectSheetId,
    .splashLines = kSplashLines, .splashPictures = {},
    .fontStrip = {.litColours = kFontColours, .bitsPerPixel = 4, .runLengthEncoded = true},
};
// clang-format on

}  // namespace zoop
