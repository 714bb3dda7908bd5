// Rectangles in half-arcade-pixel units (16 to an 8-pixel video cell, 8 to a window
// pixel), as the boards drawn at a quarter of the arcade size work out where a cell or
// a sprite lands, and their reduction to window pixels.
//
//     const HalfPixelRect cell{left, top, left + 16, top + 16};
//     const SheetBlock block = sheetBlock(cell, sheetCellRect);  // both through scaleRect
#pragma once

namespace zoop {

struct HalfPixelRect {
    int left, top, right, bottom;
};

// Half-arcade-pixel units to window pixels: each coordinate divided by 8, rounding
// toward minus infinity (an arithmetic shift), so a sprite half off the left edge
// starts at a negative x.
constexpr HalfPixelRect scaleRect(HalfPixelRect rect) {
    return {rect.left >> 3, rect.top >> 3, rect.right >> 3, rect.bottom >> 3};
}

// One copy from a sheet, in window pixels.
struct SheetBlock {
    int x, y;  // destination
    int width, height;
    int sheetX, sheetY;  // source
    bool operator==(const SheetBlock&) const = default;
};

constexpr SheetBlock sheetBlock(HalfPixelRect destination, HalfPixelRect source) {
    const HalfPixelRect to = scaleRect(destination);
    const HalfPixelRect from = scaleRect(source);
    return {to.left, to.top, to.right - to.left, to.bottom - to.top, from.left, from.top};
}

}  // namespace zoop
