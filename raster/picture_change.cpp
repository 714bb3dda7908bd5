#include "raster/picture_change.h"

#include <cstring>

namespace zoop {

PictureArea PictureChange::update(const Surface& picture) {
    const int width = picture.width();
    const int height = picture.height();
    if (last.width() != width || last.height() != height) {
        last = picture;
        return {0, 0, width, height};
    }
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    int top = height;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t* now = picture.row(y);
        uint32_t* before = last.row(y);
        if (std::memcmp(now, before, rowBytes) == 0) continue;
        if (top == height) top = y;
        bottom = y;
        int first = 0;
        while (now[first] == before[first]) ++first;
        int end = width - 1;
        while (now[end] == before[end]) --end;
        if (first < left) left = first;
        if (end > right) right = end;
        std::memcpy(before, now, rowBytes);
    }
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace zoop
