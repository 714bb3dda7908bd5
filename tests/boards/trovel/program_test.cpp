// Zoop Trovel's program table: the sheets go to their surfaces, the splash lines are
// where they belong and the splash is those lines alone.
#include <gtest/gtest.h>

#include "boards/trovel/trovel_program.h"
#include "boards/trovel/trovel_sheets.h"
#include "shell/splash.h"
#include "tests/support/splash_display.h"

namespace zoop {
namespace {

TEST(TrovelProgram, SheetsGoToTheirSurfaces) {
    EXPECT_EQ(trovelProgram.firstSheetBitmapId, trovel::kTileSheetId);     // -> tileSheet
    EXPECT_EQ(trovelProgram.secondSheetBitmapId, trovel::kSpriteSheetId);  // -> spriteSheet
    EXPECT_TRUE(trovelProgram.composite.exists());
    EXPECT_EQ(programTableProblem(trovelProgram), "");
}

TEST(TrovelProgram, SplashShowsItsLinesAlone) {
    const struct {
        std::string_view text;
        int y;
    } lines[] = {
        {"ZOOP", 2},     {"TROVEL", 8}, {"WWW.", 22}, {"ZOOP", 28},
        {"KALVERT", 34}, {"GAMES", 40}, {".COM", 46}, {"FROM KALVERT", 64},
    };
    ASSERT_EQ(trovelProgram.splashLines.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(trovelProgram.splashLines[i].text, lines[i].text);
        EXPECT_EQ(trovelProgram.splashLines[i].y, lines[i].y);
    }

    Display display;
    testing::prepareSplashDisplay(display, trovelProgram, trovel::kSpriteSheetWidth,
                                  trovel::kSpriteSheetHeight);
    drawSplashPicture(display, trovelProgram);
    EXPECT_EQ(display.presentSurface,
              testing::centredSplashLines(trovelProgram, display.fontSurface));
    // "ZOOP" (15 wide) starts at x 20.
    EXPECT_EQ(display.presentSurface.getPixel(20, 2), kTestFontColour);
    EXPECT_EQ(display.presentSurface.getPixel(19, 2), 0u);
}

}  // namespace
}  // namespace zoop
