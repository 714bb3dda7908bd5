#include "shell/window_placement.h"

#include <algorithm>

namespace zoop {

namespace {

// The start of a span of the given length pushed into [areaStart, areaStart + areaLength)
// until at least `kept` of it lies inside; a span longer than the area starts with it.
int keepSpan(int start, int length, int areaStart, int areaLength, int kept) {
    const int lowest = areaStart + kept - length;
    const int highest = areaStart + areaLength - kept;
    if (highest < lowest) return areaStart;
    return std::clamp(start, lowest, highest);
}

}  // namespace

OpeningPlacement placeOpeningWindow(Point size, Point cornerOffset, int zoom, Point cursor,
                                    Rect workArea) {
    OpeningPlacement placement;
    placement.zoom = std::max(zoom, 1);
    while (placement.zoom > 1 && (size.x * placement.zoom > workArea.width ||
                                  size.y * placement.zoom > workArea.height)) {
        --placement.zoom;
    }
    const int width = size.x * placement.zoom;
    const int height = size.y * placement.zoom;
    placement.corner = {keepSpan(cursor.x - cornerOffset.x * placement.zoom, width, workArea.x,
                                 workArea.width, width),
                        keepSpan(cursor.y - cornerOffset.y * placement.zoom, height, workArea.y,
                                 workArea.height, height)};
    return placement;
}

Point keepGrabbable(Rect window, Rect workArea) {
    return {keepSpan(window.x, window.width, workArea.x, workArea.width,
                     std::min(window.width, kGrabMargin)),
            keepSpan(window.y, window.height, workArea.y, workArea.height,
                     std::min(window.height, kGrabMargin))};
}

}  // namespace zoop
