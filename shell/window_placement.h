// Where the window goes on the desktop: where it opens, how large a zoom the screen
// takes, and where a drag may leave it, so that it can always be grabbed again.
//
// The window opens centred on the cursor; where that would put part of it outside the
// work area (the monitor less its panels), it is pushed in just far enough to lie
// wholly inside, and a zoom too large for the work area is lowered to the largest that
// fits. After a drag the window may stand partly outside the work area, but never
// further than leaves a strip of kGrabMargin pixels (or the whole window, when it is
// smaller) inside it each way.
//
//     const OpeningPlacement opening = placeOpeningWindow({56, 72}, {28, 36}, 8, cursor, area);
//     host.createWindow(opening.corner.x, opening.corner.y, 56 * opening.zoom, ...);
//     const Point kept = keepGrabbable({corner.x, corner.y, width, height}, area);
#pragma once

#include "raster/geometry.h"

namespace zoop {

inline constexpr int kGrabMargin = 24;  // pixels of the window kept in the work area

struct OpeningPlacement {
    int zoom = 1;
    Point corner;  // the window's top-left corner on the screen
};

// size and cornerOffset are those of the window at zoom 1; zoom is the one asked for
// (at least 1).
OpeningPlacement placeOpeningWindow(Point size, Point cornerOffset, int zoom, Point cursor,
                                    Rect workArea);

// The corner nearest to window's own that leaves it grabbable in the work area.
Point keepGrabbable(Rect window, Rect workArea);

}  // namespace zoop
