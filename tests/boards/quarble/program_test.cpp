// Zoop Quarble's program table: its splash lines where they belong, and the sprite
// pictures copied from its sprite sheet.
#include <gtest/gtest.h>

#include "boards/quarble/quarble_program.h"
#include "boards/quarble/quarble_sheets.h"
#include "shell/splash.h"
#include "tests/support/splash_display.h"

namespace zoop {
namespace {

TEST(QuarbleProgram, SplashLinesAtTheirPlaces) {
    const struct {
        std::string_view text;
        int y;
    } lines[] = {
        {"ZOOP QUARBLE", 2}, {"WWW.", 24}, {"ZOOP", 30},         {"KALVERT", 36},
        {"GAMES", 42},       {".COM", 48}, {"FROM KALVERT", 64},
    };
    ASSERT_EQ(quarbleProgram.splashLines.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(quarbleProgram.splashLines[i].text, lines[i].text);
        EXPECT_EQ(quarbleProgram.splashLines[i].y, lines[i].y);
    }
}

TEST(QuarbleProgram, SplashShowsTheLinesAndFourSpritePictures) {
    Display display;
    testing::prepareSplashDisplay(display, quarbleProgram, quarble::kSpriteSheetWidth,
                                  quarble::kSpriteSheetHeight);
    drawSplashPicture(display, quarbleProgram);

    Surface expected = testing::centredSplashLines(quarbleProgram, display.fontSurface);
    // Sprite codes 16 and 17 over 18 and 19 in colour 1, then code 32 in colours 1, 3,
    // 5 and 7.
    blit(expected, 12, 12, 8, 4, display.spriteSheet, 64, 4, RasterOp::srcCopy);
    blit(expected, 12, 16, 8, 4, display.spriteSheet, 72, 4, RasterOp::srcCopy);
    for (int i = 0; i < 4; ++i) {
        blit(expected, 24 + 5 * i, 15, 4, 4, display.spriteSheet, 128, 4 + 8 * i,
             RasterOp::srcCopy);
    }
    EXPECT_EQ(display.presentSurface, expected);

    // "ZOOP QUARBLE" (43 wide) and "FROM KALVERT" (44 wide) both start at x 6.
    for (const int y : {2, 64}) {
        EXPECT_EQ(display.presentSurface.getPixel(6, y), kTestFontColour) << "line at " << y;
        EXPECT_EQ(display.presentSurface.getPixel(5, y), 0u) << "line at " << y;
    }
}

}  // namespace
}  // namespace zoop
