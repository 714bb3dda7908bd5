// Display — what a board's renderFrame draws into, owned by the shell.
//
// The shell builds it after the window and the sheets exist and hands it to the
// board before the emulation thread starts. renderFrame reads video RAM and latches,
// draws the tile layer into backgroundSurface, composes the frame, and ends with
// paceFrame(). Every write to presentSurface happens under presentLock, which the
// repaint also takes while it copies the surface to the window.
//
//     { std::lock_guard lock(display.presentLock); blit(display.presentSurface, ...); }
//     display.paceFrame();
//
// Tests build a Display over plain surfaces and a FramePacer over a fake clock.
#pragma once

#include <mutex>

#include "shell/pacing.h"
#include "shell/surface.h"

namespace zoop {

// Where a cell lies in a sheet: its top-left corner. Each board's <name>_sheets.h
// gives the cell of every code and colour.
struct SheetCell {
    int x;
    int y;
    bool operator==(const SheetCell&) const = default;
};

struct Display {
    Surface presentSurface;     // what the window shows
    Surface backgroundSurface;  // the tile layer, kept between frames
    Surface compositeSurface;   // background plus sprites (boards with three frame surfaces)
    Surface fontSurface;        // bitmap 101
    Surface tileSheet;          // the first sheet bitmap of the program
    Surface spriteSheet;        // the second sheet bitmap of the program
    std::mutex presentLock;     // guards presentSurface
    FramePacer* pacer = nullptr;

    void paceFrame() {
        if (pacer) pacer->paceFrame();
    }
};

}  // namespace zoop
