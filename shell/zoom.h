// The zoomed picture: a window shown N times larger paints from a surface in which each
// pixel of the window-sized top-left part of presentSurface is an N x N block, so the
// pixels stay square and sharp.
//
//     zoomPicture(display.presentSurface, 56, 72, 3, zoomed);   // zoomed: 168 x 216
//     host.present(zoomed);
#pragma once

#include "raster/picture_area.h"
#include "raster/surface.h"

namespace zoop {

// Makes target (width * factor) x (height * factor) and fills it from the top-left
// width x height part of source; parts outside source are black.
void zoomPicture(const Surface& source, int width, int height, int factor, Surface& target);

// The same for an area of the picture only, in a target zoomPicture() has filled
// before (else it fills it all): the rest of target stays as it was.
void zoomPicturePart(const Surface& source, int width, int height, int factor, PictureArea area,
                     Surface& target);

}  // namespace zoop
