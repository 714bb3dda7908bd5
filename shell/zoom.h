// The zoomed picture: a window shown N times larger paints from a surface in which each
// pixel of the window-sized top-left part of presentSurface is an N x N block, so the
// pixels stay square and sharp.
//
//     zoomPicture(display.presentSurface, 56, 72, 3, zoomed);   // zoomed: 168 x 216
//     host.present(zoomed);
#pragma once

#include "shell/surface.h"

namespace zoop {

// Makes target (width * factor) x (height * factor) and fills it from the top-left
// width x height part of source; parts outside source are black.
void zoomPicture(const Surface& source, int width, int height, int factor, Surface& target);

}  // namespace zoop
