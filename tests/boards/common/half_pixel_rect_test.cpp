// Half-arcade-pixel rectangles reduced to window pixels: every coordinate rounds toward
// minus infinity, so a sprite partly off the left or top edge keeps its size.
#include "boards/common/half_pixel_rect.h"

#include <gtest/gtest.h>

#include "boards/common/bit_fields.h"

namespace zoop {
namespace {

TEST(HalfPixelRect, ScaleRectRoundsEveryCoordinateDown) {
    const struct {
        HalfPixelRect units;
        HalfPixelRect pixels;
    } cases[] = {
        {{0, 0, 16, 16}, {0, 0, 2, 2}},       // one video cell
        {{7, 15, 23, 31}, {0, 1, 2, 3}},      // part-pixel corners round down
        {{-2, -16, 30, 16}, {-1, -2, 3, 2}},  // left of and above the window
        {{-1, -9, 31, 23}, {-1, -2, 3, 2}},
    };
    for (const auto& c : cases) {
        const HalfPixelRect got = scaleRect(c.units);
        EXPECT_EQ(got.left, c.pixels.left);
        EXPECT_EQ(got.top, c.pixels.top);
        EXPECT_EQ(got.right, c.pixels.right);
        EXPECT_EQ(got.bottom, c.pixels.bottom);
    }
}

TEST(HalfPixelRect, SheetBlockKeepsTheSizeOfASpriteHalfOffTheEdge) {
    // A 16-pixel sprite (32 units) starting 3 units left of the window.
    const SheetBlock block = sheetBlock({-3, 8, 29, 40}, {64, 32, 96, 64});
    EXPECT_EQ(block.x, -1);
    EXPECT_EQ(block.y, 1);
    EXPECT_EQ(block.width, 4);
    EXPECT_EQ(block.height, 4);
    EXPECT_EQ(block.sheetX, 8);
    EXPECT_EQ(block.sheetY, 4);
}

TEST(BitFields, BitsTakesAFieldByItsLowestBitAndWidth) {
    static_assert(bits(0xB6, 0, 8) == 0xB6);
    EXPECT_EQ(bits(0xB6, 2, 6), 0x2D);
    EXPECT_EQ(bits(0xB6, 0, 2), 0x2);
    EXPECT_EQ(bits(0xB6, 7, 1), 1);
    EXPECT_EQ(bits(0x1FF, 4, 4), 0xF);  // bits above the field are ignored
}

}  // namespace
}  // namespace zoop
