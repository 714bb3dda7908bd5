// A display to draw a program's splash into in a test: a black present surface of the
// program's size, the test program's white font strip and a probe sheet as the second
// sheet; and the picture the splash lines alone must make.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "boards/program_table.h"
#include "raster/display.h"
#include "raster/font.h"
#include "raster/probe_sheet.h"
#include "shell/host/bitmap_decode.h"
#include "tests/support/test_board/test_program.h"

namespace zoop::testing {

inline void prepareSplashDisplay(Display& display, const ProgramTable& program,
                                 int secondSheetWidth, int secondSheetHeight) {
    std::string error;
    EXPECT_TRUE(decodeBitmap(testResources().findBitmap(101)->bytes, display.fontSurface, error))
        << error;
    display.spriteSheet = makeProbeSheet(program.secondSheetBitmapId, secondSheetWidth,
                                         secondSheetHeight);
    display.presentSurface = Surface(program.present.width, program.present.height);
}

// Every splash line drawn centred across the window, and nothing else.
inline Surface centredSplashLines(const ProgramTable& program, const Surface& font) {
    Surface lines(program.present.width, program.present.height);
    for (const SplashLine& line : program.splashLines) {
        drawText(lines, font, (program.windowWidth - textWidth(line.text)) / 2, line.y, line.text);
    }
    return lines;
}

}  // namespace zoop::testing
