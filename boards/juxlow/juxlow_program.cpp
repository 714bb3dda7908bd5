#include "boards/juxlow/juxlow_program.h"

#include <array>

#include "boards/juxlow/juxlow_sheets.h"

namespace zoop {

namespace {

// The title, the maker's web address one word per line, and the maker.
// clang-format off
constexpr std::array<SplashLine, 7> kJuxlowSplash = {{
    // text           y
    {"ZOOP JUXLOW",   2},
    {"WWW.",          16},
    {"ZOOP",          22},
    {"KALVERT",       28},
    {"GAMES",         34},
    {".COM",          40},
    {"FROM KALVERT",  56},
}};
// clang-format on

}  // namespace

// clang-format off
const ProgramTable juxlowProgram = {
    .windowClassName = "ZOOPJUXLOW_1111", .programName = "Zoop Juxlow",
    .windowWidth = 56, .windowHeight = 64, .cornerOffsetX = 28, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101,
    .firstSheetBitmapId = juxlow::kMaskSheetId, .secondSheetBitmapId = juxlow::kObjectSheetId,
    .splashLines = kJuxlowSplash, .splashPictures = {},
    .keyLayout = kArrowDigitLayout,
};
// clang-format on

}  // namespace zoop
