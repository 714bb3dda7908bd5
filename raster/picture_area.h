// PictureArea — a rectangle of pixels of a surface: what changed in a picture, what a
// paint has to show again.
//
//     PictureArea due = unite(PictureArea{0, 0, 8, 8}, PictureArea{20, 4, 2, 2});  // 0,0 22x8
//     if (!due.empty()) host.presentPart(surface, due);
#pragma once

#include <algorithm>

namespace zoop {

struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PictureArea&) const = default;
};

// The smallest area holding both; an empty one adds nothing.
inline PictureArea unite(PictureArea a, PictureArea b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// The part of an area inside 0,0 .. width x height (empty when nothing is).
inline PictureArea clipTo(PictureArea a, int width, int height) {
    const int left = std::max(a.x, 0);
    const int top = std::max(a.y, 0);
    const int right = std::min(a.x + a.width, width);
    const int bottom = std::min(a.y + a.height, height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// An area scaled by a whole factor (a zoomed window's pixels).
inline PictureArea scaled(PictureArea a, int factor) {
    return {a.x * factor, a.y * factor, a.width * factor, a.height * factor};
}

}  // namespace zoop
