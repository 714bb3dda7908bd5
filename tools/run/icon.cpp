/*
 * Cuts the middle square out of a picture and fits it into a square icon. fitIcon copies that
 * square into a surface of its own, then either repeats its pixels a whole number of times or,
 * when it is larger than the icon, has averageOf mix a block of them into each icon pixel.
 */
#include "tools/run/icon.h"

#include <algorithm>
#include <cstdint>

namespace zoop {

namespace {

// The average colour of the picture's pixels in [x0, x1) x [y0, y1).
uint32_t averageOf(const Surface& picture, int x0, int y0, int x1, int y1) {
    uint64_t red = 0, green = 0, blue = 0, count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t colour = picture.getPixel(x, y);
            red += (colour >> 16) & 0xFF;
            green += (colour >> 8) & 0xFF;
            blue += colour & 0xFF;
            ++count;
        }
    }
    if (count == 0) return 0;
    // Adding half the count first rounds to the nearest whole number: a sum of 7 over 4 pixels
    // gives (7 + 2) / 4 = 2, where plain division gives 1.
    const auto mean = [count](uint64_t sum) {
        return static_cast<uint32_t>((sum + count / 2) / count);
    };
    return (mean(red) << 16) | (mean(green) << 8) | mean(blue);
}

}  // namespace

Surface fitIcon(const Surface& whole, int size) {
    Surface icon(size, size);
    if (whole.empty() || size <= 0) return icon;
    const int side = std::min(whole.width(), whole.height());
    Surface picture(side, side);
    blit(picture, 0, 0, side, side, whole, (whole.width() - side) / 2, (whole.height() - side) / 2,
         RasterOp::srcCopy);
    const int longest = std::max(picture.width(), picture.height());
    if (longest <= size) {
        // A 20 pixel square and size 48 give factor 2, so 40 pixels are drawn with a margin of (48
        // - 40) / 2 = 4 at the left and top.
        const int factor = size / longest;
        const int left = (size - picture.width() * factor) / 2;
        const int top = (size - picture.height() * factor) / 2;
        for (int y = 0; y < picture.height() * factor; ++y) {
            for (int x = 0; x < picture.width() * factor; ++x) {
                icon.setPixel(left + x, top + y, picture.getPixel(x / factor, y / factor));
            }
        }
        return icon;
    }
    // Reduced by longest / size: icon pixel (x, y) covers the picture pixels from
    // x * longest / size up to (x + 1) * longest / size.
    const int width = picture.width() * size / longest;
    const int height = picture.height() * size / longest;
    const int left = (size - width) / 2;
    const int top = (size - height) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With longest 100 and size 48, icon column 1 takes picture columns 2 and 3, from 100
            // / 48 = 2 up to 200 / 48 = 4. A block ends where the next one begins, so no picture
            // pixel is skipped or counted twice.
            const int x0 = x * longest / size, x1 = std::max(x0 + 1, (x + 1) * longest / size);
            const int y0 = y * longest / size, y1 = std::max(y0 + 1, (y + 1) * longest / size);
            icon.setPixel(left + x, top + y, averageOf(picture, x0, y0, x1, y1));
        }
    }
    return icon;
}

}  // namespace zoop
