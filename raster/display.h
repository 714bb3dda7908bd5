// Display — what a board's renderFrame draws into, owned by the shell.
//
// The shell builds it after the window and the sheets exist and hands it to the
// board before the emulation thread starts. renderFrame reads video RAM and latches,
// draws the tile layer into backgroundSurface, composes the frame, and ends with
// paceFrame(). Every write to presentSurface happens under presentLock, which the
// repaint also takes while it copies the surface to the window. paceFrame() compares
// the finished picture with the last one: only a frame whose picture changed asks the
// window for a paint, and the paint shows only the part that changed (unpainted).
//
//     { std::lock_guard lock(display.presentLock); blit(display.presentSurface, ...); }
//     display.paceFrame();
//
// Tests build a Display over plain surfaces and a FramePacer over a fake clock.
#pragma once

#include <mutex>

#include "raster/pacing.h"
#include "raster/picture_area.h"
#include "raster/picture_change.h"
#include "raster/surface.h"

namespace zoop {

struct Display {
    Surface presentSurface;     // what the window shows
    Surface backgroundSurface;  // the tile layer, kept between frames
    Surface compositeSurface;   // background plus sprites (boards with three frame surfaces)
    Surface fontSurface;        // bitmap 101
    Surface tileSheet;          // the first sheet bitmap of the program
    Surface spriteSheet;        // the second sheet bitmap of the program
    std::mutex presentLock;     // guards presentSurface and unpainted
    // The part of presentSurface that changed since the window last showed it.
    PictureArea unpainted;
    FramePacer* pacer = nullptr;

    // The end of a frame, on the emulation thread once the frame is in presentSurface:
    // notes what changed in unpainted, then paces the frame, telling the pacer whether
    // the picture changed.
    void paceFrame();
    // The end of a frame that the board knows to have the last frame's picture (it left
    // presentSurface as it was): paces it as unchanged.
    void paceUnchanged() {
        if (pacer) pacer->paceFrame(false);
    }
    // Adds an area to unpainted (the caller holds presentLock).
    void markUnpainted(PictureArea area) { unpainted = unite(unpainted, area); }
    // unpainted, emptied: what a paint of the changes shows (the caller holds presentLock).
    PictureArea takeUnpainted() {
        const PictureArea due = unpainted;
        unpainted = {};
        return due;
    }

private:
    PictureChange presentChange;  // emulation thread only
};

}  // namespace zoop
