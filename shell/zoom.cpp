/*
 * Enlarges a picture by repeating pixels: both entry points end in zoomRows, which widens a source
 * row into target, then copies it down to complete the blocks. The full zoom sizes target first;
 * the partial one falls back to it when the size does not match.
 */
#include "shell/zoom.h"

#include <algorithm>

namespace zoop {

namespace {

// Zooms the columns left .. right - 1 of the rows top .. bottom - 1 into target, whose
// size is already width * factor x height * factor.
void zoomRows(const Surface& source, int factor, PictureArea area, Surface& target) {
    const int left = area.x * factor;
    const int right = (area.x + area.width) * factor;
    const int sourceRight = std::min(area.x + area.width, source.width());
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* first = target.row(y * factor);
        int x = area.x;
        if (y < source.height()) {
            const uint32_t* in = source.row(y);
            for (; x < sourceRight; ++x) std::fill_n(first + x * factor, factor, in[x]);
        }
        // x stands where copying stopped, or at area.x for a row below source: 50 source columns
        // of 56 at factor 3 leave 150 to 167 black.
        std::fill(first + std::max(x * factor, left), first + right, 0u);
        // The other rows of the block are copies of its first.
        for (int repeat = 1; repeat < factor; ++repeat) {
            std::copy(first + left, first + right, target.row(y * factor + repeat) + left);
        }
    }
}

}  // namespace

void zoomPicture(const Surface& source, int width, int height, int factor, Surface& target) {
    if (width <= 0 || height <= 0 || factor <= 0) {
        target = Surface();
        return;
    }
    // A target of the right size is reused; its old pixels are all overwritten.
    if (target.width() != width * factor || target.height() != height * factor) {
        target = Surface(width * factor, height * factor);
    }
    zoomRows(source, factor, {0, 0, width, height}, target);
}

void zoomPicturePart(const Surface& source, int width, int height, int factor, PictureArea area,
                     Surface& target) {
    if (width <= 0 || height <= 0 || factor <= 0 || target.width() != width * factor ||
        target.height() != height * factor) {
        zoomPicture(source, width, height, factor, target);
        return;
    }
    // zoomRows does not check target's bounds, so the area is clipped first.
    const PictureArea part = clipTo(area, width, height);
    if (!part.empty()) zoomRows(source, factor, part, target);
}

}  // namespace zoop
