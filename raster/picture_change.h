// PictureChange — tells which part of a picture differs from the one it was last
// shown, so that a frame whose picture stayed the same is not shown again and a frame
// that moved one sprite shows only the sprite's area.
//
//     PictureArea changed = change.update(display.presentSurface);  // emulation thread
//     if (!changed.empty()) ...   // the window needs that part again
#pragma once

#include "raster/picture_area.h"
#include "raster/surface.h"

namespace zoop {

class PictureChange {
public:
    // The bounding area of the pixels of picture that differ from the last picture
    // given (the whole picture the first time, or when its size changed); keeps a copy
    // of picture for the next call.
    PictureArea update(const Surface& picture);

private:
    Surface last;
};

}  // namespace zoop
