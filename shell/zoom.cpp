#include "shell/zoom.h"

#include <algorithm>

namespace zoop {

void zoomPicture(const Surface& source, int width, int height, int factor, Surface& target) {
    if (width <= 0 || height <= 0 || factor <= 0) {
        target = Surface();
        return;
    }
    const int zoomedWidth = width * factor;
    if (target.width() != zoomedWidth || target.height() != height * factor) {
        target = Surface(zoomedWidth, height * factor);
    }
    const int sourceWidth = std::min(width, source.width());
    for (int y = 0; y < height; ++y) {
        uint32_t* first = target.row(y * factor);
        if (y < source.height()) {
            const uint32_t* in = source.row(y);
            for (int x = 0; x < sourceWidth; ++x) std::fill_n(first + x * factor, factor, in[x]);
            std::fill(first + sourceWidth * factor, first + zoomedWidth, 0u);
        } else {
            std::fill_n(first, zoomedWidth, 0u);
        }
        // The other rows of the block are copies of its first.
        for (int repeat = 1; repeat < factor; ++repeat) {
            std::copy_n(first, zoomedWidth, target.row(y * factor + repeat));
        }
    }
}

}  // namespace zoop
