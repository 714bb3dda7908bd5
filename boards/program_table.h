// The table of shell constants of a program: everything in which the programs'
// start-up, window procedure, splash and font strip differ. Each board defines its
// own in boards/<name>/<name>_program.cpp, with designated initialisers, and
// start-up checks it once (programTableProblem):
//
//     extern const ProgramTable xProgram;   // boards/x/x_program.h
//     runProgram(xProgram, xResources(), board);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "machine/arcade_machine.h"
#include "paint/font_strip.h"
#include "raster/display.h"

namespace zoop {

struct SurfaceSize {
    int width = 0;  // 0 x 0: the program has no such surface
    int height = 0;
    bool exists() const { return width > 0 && height > 0; }
};

struct SplashLine {
    std::string_view text;
    int y;
};

// A plain copy from the second sheet onto the splash.
struct SplashPicture {
    int sourceX, sourceY, width, height;
    int destX, destY;
};

struct ProgramTable {
    std::string_view windowClassName;
    std::string_view programName;  // "Zoop " and the board's name
    int windowWidth;
    int windowHeight;
    int cornerOffsetX;  // the window's corner lies this far left of the cursor
    int cornerOffsetY;  // ... and this far up
    SurfaceSize present;
    SurfaceSize background;
    SurfaceSize composite;  // none in a program with two frame surfaces
    int fontBitmapId;
    int firstSheetBitmapId;                   // -> Display::tileSheet
    int secondSheetBitmapId;                  // -> Display::spriteSheet
    std::span<const SplashLine> splashLines;  // top to bottom
    std::span<const SplashPicture> splashPictures;
    paint::FontStripStyle fontStrip = {};  // used at build time only, by sheetgen
};

// What is wrong with a table (sizes, offsets, splash), or empty when it is sound.
std::string programTableProblem(const ProgramTable& program);

// The display's frame surfaces at the sizes the table gives: presentSurface,
// backgroundSurface and, where the program has one, compositeSurface.
inline void makeFrameSurfaces(const ProgramTable& program, Display& display) {
    display.presentSurface = Surface(program.present.width, program.present.height);
    display.backgroundSurface = Surface(program.background.width, program.background.height);
    if (program.composite.exists()) {
        display.compositeSurface = Surface(program.composite.width, program.composite.height);
    }
}

}  // namespace zoop
