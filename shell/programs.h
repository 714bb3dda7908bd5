// The table of shell constants of each program: everything in which the five
// programs' start-up, window procedure and splash differ. One aggregate per program,
// built with designated initialisers in programs.cpp and checked once at start-up.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "machine/arcade_machine.h"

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
    std::string_view programName;  // "Zoop Quarble", ...
    int windowWidth;
    int windowHeight;
    int cornerOffsetX;  // the window's corner lies this far left of the cursor
    int cornerOffsetY;  // ... and this far up
    SurfaceSize present;
    SurfaceSize background;
    SurfaceSize composite;  // none in a program with two frame surfaces
    int fontBitmapId;
    int firstSheetBitmapId;   // -> Display::tileSheet
    int secondSheetBitmapId;  // -> Display::spriteSheet
    std::span<const SplashLine> splashLines;  // top to bottom
    std::span<const SplashPicture> splashPictures;
    // The keys the window procedure passes to the machine's bindings, and the slots
    // of the board's binding table: start-up checks that the board agrees.
    BindingLayout keyLayout;
};

extern const ProgramTable quarbleProgram, hobarthProgram, pellorinProgram, juxlowProgram;

// What is wrong with a table (sizes, offsets, splash), or empty when it is sound.
std::string programTableProblem(const ProgramTable& program);

}  // namespace zoop
