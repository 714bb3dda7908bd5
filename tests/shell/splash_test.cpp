// The splash of each program: its lines where they belong, in the five-pixel font,
// and Zoop Quarble's pictures from its sprite sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "boards/trovel/trovel_program.h"
#include "shell/font.h"
#include "shell/host/bitmap_decode.h"
#include "shell/probe_sheet.h"
#include "shell/splash.h"

namespace zoop {
namespace {

struct SplashCase {
    const ProgramTable* program;
    int windowWidth;
    std::vector<SplashLine> titles;  // the lines above the address
    std::vector<int> addressY;
    int makerY;
};

const SplashCase kSplashCases[] = {
    {&quarbleProgram,  56, {{"ZOOP QUARBLE", 2}},           {24, 30, 36, 42, 48}, 64},
    {&trovelProgram,   56, {{"ZOOP", 2}, {"TROVEL", 8}},    {22, 28, 34, 40, 46}, 64},
    {&hobarthProgram,  64, {{"ZOOP", 2}, {"HOBARTH", 8}},   {20, 26, 32, 38, 44}, 56},
    {&pellorinProgram, 64, {{"ZOOP", 2}, {"PELLORIN", 8}},  {16, 22, 28, 34, 40}, 48},
    {&juxlowProgram,   56, {{"ZOOP JUXLOW", 2}},            {16, 22, 28, 34, 40}, 56},
};

void prepareSplashDisplay(Display& display, const ProgramTable& program) {
    std::string error;
    EXPECT_TRUE(decodeBitmap(testResources().findBitmap(101)->bytes, display.fontSurface, error))
        << error;
    display.spriteSheet = makeProbeSheet(program.secondSheetBitmapId, 256, 512);
    display.presentSurface = Surface(program.present.width, program.present.height);
}

bool isAddressWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
        if (!allowed) return false;
    }
    return true;
}

TEST(Splash, EachProgramDrawsItsLinesAtTheirPlaces) {
    for (const SplashCase& c : kSplashCases) {
        const ProgramTable& program = *c.program;
        SCOPED_TRACE(std::string(program.programName));
        EXPECT_EQ(program.windowWidth, c.windowWidth);

        // The table's lines: titles, five address words, the maker.
        const size_t titleCount = c.titles.size();
        ASSERT_EQ(program.splashLines.size(), titleCount + 6);
        for (size_t i = 0; i < titleCount; ++i) {
            EXPECT_EQ(program.splashLines[i].text, c.titles[i].text);
            EXPECT_EQ(program.splashLines[i].y, c.titles[i].y);
        }
        std::string address;
        for (size_t i = 0; i < 5; ++i) {
            const SplashLine& line = program.splashLines[titleCount + i];
            EXPECT_EQ(line.y, c.addressY[i]);
            EXPECT_TRUE(isAddressWord(line.text)) << line.text;
            EXPECT_LE(textWidth(line.text), c.windowWidth) << line.text;
            address += line.text;
        }
        EXPECT_EQ(address, "WWW.ZOOPKALVERTGAMES.COM");
        EXPECT_EQ(program.splashLines.back().text, "FROM KALVERT");
        EXPECT_EQ(program.splashLines.back().y, c.makerY);

        // Drawn: exactly these lines, centred across the window, over black.
        Display display;
        prepareSplashDisplay(display, program);
        drawSplashPicture(display, program);
        Surface expected(program.present.width, program.present.height);
        for (const SplashLine& line : program.splashLines) {
            drawText(expected, display.fontSurface, (c.windowWidth - textWidth(line.text)) / 2,
                     line.y, line.text);
        }
        if (&program == &quarbleProgram) {
            // Sprite codes 16 and 17 over 18 and 19, then code 32 in colours 1, 3, 5, 7.
            blit(expected, 12, 12, 8, 4, display.spriteSheet, 64, 4, RasterOp::srcCopy);
            blit(expected, 12, 16, 8, 4, display.spriteSheet, 72, 4, RasterOp::srcCopy);
            for (int i = 0; i < 4; ++i) {
                blit(expected, 24 + 5 * i, 15, 4, 4, display.spriteSheet, 128, 4 + 8 * i,
                     RasterOp::srcCopy);
            }
        }
        EXPECT_EQ(display.presentSurface, expected);
    }
}

TEST(Splash, KnownPlacesOfTheFirstLines) {
    // "ZOOP QUARBLE" is 43 wide and starts at 6; "FROM KALVERT" is 44 wide: 6 in a
    // 56-pixel window, 10 in a 64-pixel one.
    const struct {
        const ProgramTable* program;
        int firstLitX;  // the maker line's 'F' (lit in its top row)
    } cases[] = {{&quarbleProgram, 6}, {&hobarthProgram, 10}};
    for (const auto& c : cases) {
        Display display;
        prepareSplashDisplay(display, *c.program);
        drawSplashPicture(display, *c.program);
        const int y = c.program->splashLines.back().y;
        EXPECT_EQ(display.presentSurface.getPixel(c.firstLitX, y), kTestFontColour);
        EXPECT_EQ(display.presentSurface.getPixel(c.firstLitX - 1, y), 0u);
    }
    Display quarble;
    prepareSplashDisplay(quarble, quarbleProgram);
    drawSplashPicture(quarble, quarbleProgram);
    EXPECT_EQ(quarble.presentSurface.getPixel(6, 2), kTestFontColour);
    EXPECT_EQ(quarble.presentSurface.getPixel(5, 2), 0u);
}

TEST(ProgramTables, AreSoundAndDistinct) {
    const ProgramTable* programs[] = {&quarbleProgram, &trovelProgram, &hobarthProgram,
                                      &pellorinProgram, &juxlowProgram};
    for (const ProgramTable* program : programs) {
        EXPECT_EQ(programTableProblem(*program), "") << program->programName;
        EXPECT_EQ(program->cornerOffsetX * 2, program->windowWidth);
        EXPECT_EQ(program->cornerOffsetY * 2, program->windowHeight);
        for (const ProgramTable* other : programs) {
            if (other != program) {
                EXPECT_NE(program->windowClassName, other->windowClassName);
            }
        }
    }
}

}  // namespace
}  // namespace zoop
