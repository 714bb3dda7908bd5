#include "shell/programs.h"

#include <array>
#include <string>

#include "shell/font.h"

namespace zoop {

namespace {

// The maker's web address, one word per line; the same in every program.
constexpr std::array<std::string_view, 5> kAddressWords = {"WWW.", "ZOOP", "KALVERT", "GAMES", ".COM"};

constexpr std::array<SplashLine, 7> splashOneTitle(std::string_view title, int firstAddressY,
                                                   int makerY) {
    return {{{title, 2},
             {kAddressWords[0], firstAddressY},
             {kAddressWords[1], firstAddressY + 6},
             {kAddressWords[2], firstAddressY + 12},
             {kAddressWords[3], firstAddressY + 18},
             {kAddressWords[4], firstAddressY + 24},
             {"FROM KALVERT", makerY}}};
}

constexpr std::array<SplashLine, 8> splashTwoTitles(std::string_view name, int firstAddressY,
                                                    int makerY) {
    return {{{"ZOOP", 2},
             {name, 8},
             {kAddressWords[0], firstAddressY},
             {kAddressWords[1], firstAddressY + 6},
             {kAddressWords[2], firstAddressY + 12},
             {kAddressWords[3], firstAddressY + 18},
             {kAddressWords[4], firstAddressY + 24},
             {"FROM KALVERT", makerY}}};
}

//                                                     title / name   address y  maker y
constexpr auto quarbleSplash  = splashOneTitle ("ZOOP QUARBLE",  24,       64);
constexpr auto hobarthSplash  = splashTwoTitles("HOBARTH",       20,       56);
constexpr auto pellorinSplash = splashTwoTitles("PELLORIN",      16,       48);
constexpr auto juxlowSplash   = splashOneTitle ("ZOOP JUXLOW",   16,       56);

// Sprite codes 16, 17 over 18, 19 in colour 1 as one 8 x 8 picture, then sprite code
// 32 in colours 1, 3, 5 and 7, copied from the sprite sheet.
constexpr std::array<SplashPicture, 6> quarblePictures = {{
    // source x  y    w  h    dest x  y
    {64,   4,   8, 4,   12, 12},
    {72,   4,   8, 4,   12, 16},
    {128,  4,   4, 4,   24, 15},
    {128, 12,   4, 4,   29, 15},
    {128, 20,   4, 4,   34, 15},
    {128, 28,   4, 4,   39, 15},
}};

}  // namespace

// clang-format off
const ProgramTable quarbleProgram = {
    .windowClassName = "ZOOPQUARBLE_1111", .programName = "Zoop Quarble",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {},
    .fontBitmapId = 101, .firstSheetBitmapId = 102, .secondSheetBitmapId = 103,
    .splashLines = quarbleSplash, .splashPictures = quarblePictures,
    .keyLayout = kArrowDigitLayout,
};
const ProgramTable hobarthProgram = {
    .windowClassName = "ZOOPHOBARTH_9X", .programName = "Zoop Hobarth",
    .windowWidth = 64, .windowHeight = 64, .cornerOffsetX = 32, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = 104, .secondSheetBitmapId = 105,
    .splashLines = hobarthSplash, .splashPictures = {},
    .keyLayout = kFullKeyLayout,
};
const ProgramTable pellorinProgram = {
    .windowClassName = "ZOOPPELLORIN_1000", .programName = "Zoop Pellorin",
    .windowWidth = 64, .windowHeight = 56, .cornerOffsetX = 32, .cornerOffsetY = 28,
    .present = {64, 56}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = 104, .secondSheetBitmapId = 105,
    .splashLines = pellorinSplash, .splashPictures = {},
    .keyLayout = kFullKeyLayout,
};
const ProgramTable juxlowProgram = {
    .windowClassName = "ZOOPJUXLOW_1111", .programName = "Zoop Juxlow",
    .windowWidth = 56, .windowHeight = 64, .cornerOffsetX = 28, .cornerOffsetY = 32,
    .present = {64, 64}, .background = {64, 64}, .composite = {64, 64},
    .fontBitmapId = 101, .firstSheetBitmapId = 106, .secondSheetBitmapId = 103,
    .splashLines = juxlowSplash, .splashPictures = {},
    .keyLayout = kArrowDigitLayout,
};
// clang-format on

std::string programTableProblem(const ProgramTable& program) {
    const std::string name(program.programName);
    if (program.windowClassName.empty()) return name + ": no window class name";
    if (program.windowWidth <= 0 || program.windowHeight <= 0) return name + ": no window size";
    if (!program.present.exists() || !program.background.exists())
        return name + ": the present and background surfaces need a size";
    if (program.present.width < program.windowWidth || program.present.height < program.windowHeight)
        return name + ": the present surface is smaller than the window";
    for (const SplashLine& line : program.splashLines) {
        const int width = textWidth(line.text);
        if (width < 0 || width > program.windowWidth || line.y < 0 || line.y + 5 > program.windowHeight)
            return name + ": splash line \"" + std::string(line.text) + "\" does not fit the window";
    }
    return {};
}

}  // namespace zoop
