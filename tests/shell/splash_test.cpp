// The splash lines every program builds with the shared helper, and the splash as the
// shell draws it: the lines centred in the five-pixel font, the pictures copied from
// the second sheet.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "boards/splash_lines.h"
#include "raster/font.h"
#include "shell/splash.h"
#include "tests/support/splash_display.h"

namespace zoop {
namespace {

// True for a word made only of capitals, digits and dots. An empty word is refused first, because
// the loop would find nothing wrong with it and let a blank splash line pass.
bool isAddressWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
        if (!allowed) return false;
    }
    return true;
}

// The array's length is part of its type and grows with the number of titles, so copying into a
// vector lets one table hold both cases.
template <size_t N>
std::vector<SplashLine> asVector(const std::array<SplashLine, N>& lines) {
    return {lines.begin(), lines.end()};
}

// The two numbers given to splashLines are the y of the first address line and the y of the
// maker's line. Address lines follow 6 apart, so 24 gives 24, 30, 36, 42 and 48; a second title is
// also 6 below the first, at 8.
TEST(SplashLines, TitlesThenTheAddressThenTheMaker) {
    const struct {
        const char* what;
        std::vector<SplashLine> lines;
        std::vector<SplashLine> titles;
        std::vector<int> addressY;
        int makerY;
    } cases[] = {
        {"one title line",
         asVector(splashLines({"ZOOP QUARBLE"}, 24, 64)),
         {{"ZOOP QUARBLE", 2}},
         {24, 30, 36, 42, 48},
         64},
        {"two title lines",
         asVector(splashLines({"ZOOP", "PELLORIN"}, 16, 48)),
         {{"ZOOP", 2}, {"PELLORIN", 8}},
         {16, 22, 28, 34, 40},
         48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t titleCount = c.titles.size();
        // Five address lines and one maker line follow the titles, 7 or 8 in all. This must be an
        // assertion, because the indexing below would otherwise run past the end of a shorter
        // list.
        ASSERT_EQ(c.lines.size(), titleCount + 6);
        for (size_t i = 0; i < titleCount; ++i) {
            EXPECT_EQ(c.lines[i].text, c.titles[i].text);
            EXPECT_EQ(c.lines[i].y, c.titles[i].y);
        }
        std::string address;
        for (size_t i = 0; i < 5; ++i) {
            const SplashLine& line = c.lines[titleCount + i];
            EXPECT_EQ(line.y, c.addressY[i]);
            EXPECT_TRUE(isAddressWord(line.text)) << line.text;
            EXPECT_LE(textWidth(line.text), 56) << line.text;
            address += line.text;
        }
        // Joining the five pieces with nothing between them shows that the breaks neither drop,
        // repeat nor reorder a character.
        EXPECT_EQ(address, "WWW.ZOOPKALVERTGAMES.COM");
        EXPECT_EQ(c.lines.back().text, "FROM KALVERT");
        EXPECT_EQ(c.lines.back().y, c.makerY);
    }
}

TEST(Splash, DrawsTheLinesCentredAndThePicturesFromTheSecondSheet) {
    const ProgramTable& program = testProgram;
    Display display;
    testing::prepareSplashDisplay(display, program, 64, 64);
    drawSplashPicture(display, program);

    // The expected surface starts with the text, and the picture is copied over it afterwards, so
    // the comparison covers every pixel, including those that must stay black.
    Surface expected = testing::centredSplashLines(program, display.fontSurface);
    // The test program's one picture: the second sheet's 4 x 4 cell at (0, 0).
    blit(expected, 26, 14, 4, 4, display.spriteSheet, 0, 0, RasterOp::srcCopy);
    EXPECT_EQ(display.presentSurface, expected);
    // "ZOOP TEST" is 31 wide: it starts at (56 - 31) / 2 = 12.
    EXPECT_EQ(display.presentSurface.getPixel(12, 2), kTestFontColour);
    // The column just before the text is still black, which fixes the start at exactly 12: the
    // half pixel in 12.5 is dropped.
    EXPECT_EQ(display.presentSurface.getPixel(11, 2), 0u);
}

// A fault the player should know of takes the place of the last line, centred, and
// leaves every other line and picture as it was.
TEST(Splash, ANoticeTakesThePlaceOfTheLastLine) {
    const ProgramTable& program = testProgram;
    Display plain;
    testing::prepareSplashDisplay(plain, program, 64, 64);
    drawSplashPicture(plain, program);
    Display noticed;
    testing::prepareSplashDisplay(noticed, program, 64, 64);
    drawSplashPicture(noticed, program, "ZOOP.INI LINE 3");

    const SplashLine& last = program.splashLines.back();
    Surface expected = plain.presentSurface;
    drawCentred(expected, plain.fontSurface, program.windowWidth, last.y, last.text);  // removed
    drawCentred(expected, plain.fontSurface, program.windowWidth, last.y, "ZOOP.INI LINE 3");
    EXPECT_EQ(noticed.presentSurface, expected);
    EXPECT_NE(noticed.presentSurface, plain.presentSurface);
}

}  // namespace
}  // namespace zoop
