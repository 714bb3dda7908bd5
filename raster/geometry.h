// Points and rectangles of the desktop, in screen or window pixels.
#pragma once

namespace zoop {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;

    bool contains(Point p) const {
        return p.x >= x && p.y >= y && p.x - x < width && p.y - y < height;
    }
};

}  // namespace zoop
