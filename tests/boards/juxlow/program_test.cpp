// Zoop Juxlow's program table: its splash lines where they belong, drawn centred across
// the 56-pixel window of a 64-pixel-wide present surface, with no pictures.
#include <gtest/gtest.h>

#include <string_view>

#include "boards/juxlow/juxlow_program.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "shell/splash.h"
#include "tests/support/splash_display.h"

namespace zoop {
namespace {

TEST(JuxlowProgram, SplashLinesAtTheirPlaces) {
    const struct {
        std::string_view text;
        int y;
    } lines[] = {
        {"ZOOP JUXLOW", 2}, {"WWW.", 16}, {"ZOOP", 22},         {"KALVERT", 28},
        {"GAMES", 34},      {".COM", 40}, {"FROM KALVERT", 56},
    };
    ASSERT_EQ(juxlowProgram.splashLines.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(juxlowProgram.splashLines[i].text, lines[i].text);
        EXPECT_EQ(juxlowProgram.splashLines[i].y, lines[i].y);
    }
    EXPECT_TRUE(juxlowProgram.splashPictures.empty());
}

TEST(JuxlowProgram, SplashShowsTheLinesCentredInTheWindow) {
    Display display;
    testing::prepareSplashDisplay(display, juxlowProgram, juxlow::kObjectSheetWidth,
                                  juxlow::kObjectSheetHeight);
    drawSplashPicture(display, juxlowProgram);
    EXPECT_EQ(display.presentSurface.width(), 64);
    EXPECT_EQ(display.presentSurface,
              testing::centredSplashLines(juxlowProgram, display.fontSurface));

    // "ZOOP JUXLOW" (41 wide) starts at x 7; nothing is drawn right of the window.
    EXPECT_NE(display.presentSurface.getPixel(7, 2), 0u);
    EXPECT_EQ(display.presentSurface.getPixel(6, 2), 0u);
    for (int y = 0; y < 64; ++y) {
        for (int x = 56; x < 64; ++x) EXPECT_EQ(display.presentSurface.getPixel(x, y), 0u);
    }
}

}  // namespace
}  // namespace zoop
