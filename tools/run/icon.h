// A program's icon from one of its pictures: the square in the middle of the picture
// (as wide as its shorter side) fitted into a size x size square on black, centred. A
// square that fits is enlarged by the largest whole factor that still fits (pixels
// kept square and sharp); a larger one is reduced, each icon pixel the average of the
// picture pixels it covers.
//
//     Surface icon = fitIcon(frame, 48);   // 48 x 48
#pragma once

#include "raster/surface.h"

namespace zoop {

Surface fitIcon(const Surface& picture, int size);

}  // namespace zoop
