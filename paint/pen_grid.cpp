/*
 * Fills pen grids and derives new ones by copying pens to their new places, leaving the source
 * unchanged. Half turns and sprite flips are composed from the two mirrors.
 */
#include "paint/pen_grid.h"

namespace zoop::paint {

PenGrid::PenGrid(int width, int height, uint8_t pen)
    : gridWidth(width),
      gridHeight(height),
      pens(static_cast<size_t>(width) * static_cast<size_t>(height), pen) {}

PenGrid PenGrid::crop(int x, int y, int w, int h) const {
    PenGrid part(w, h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) part.set(col, row, at(x + col, y + row));
    }
    return part;
}

PenGrid mirroredLeftRight(const PenGrid& grid) {
    PenGrid out(grid.width(), grid.height());
    for (int y = 0; y < grid.height(); ++y) {
        // At width 8, column 0 lands in column 7 and column 7 in column 0.
        for (int x = 0; x < grid.width(); ++x) out.set(grid.width() - 1 - x, y, grid.at(x, y));
    }
    return out;
}

PenGrid mirroredTopBottom(const PenGrid& grid) {
    PenGrid out(grid.width(), grid.height());
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) out.set(x, grid.height() - 1 - y, grid.at(x, y));
    }
    return out;
}

PenGrid turnedHalf(const PenGrid& grid) { return mirroredLeftRight(mirroredTopBottom(grid)); }

PenGrid flipped(const PenGrid& grid, int flipBits) {
    PenGrid out = grid;
    // The two mirrors give the same result in either order; flipBits 3 applies both, bits above 1
    // are ignored, and 0 returns a plain copy.
    if (flipBits & 1) out = mirroredTopBottom(out);
    if (flipBits & 2) out = mirroredLeftRight(out);
    return out;
}

}  // namespace zoop::paint
