// A program's icon from a picture: the middle square, enlarged by a whole factor or
// reduced by averaging, centred on black.
#include <gtest/gtest.h>

#include "tools/run/icon.h"

namespace zoop {
namespace {

TEST(FitIcon, TheMiddleSquareEnlargedByAWholeFactorAndCentred) {
    // 4 x 6: the middle square is rows 1 to 4; at 10 x 10 each pixel is 2 x 2, 1 pixel in.
    Surface picture(4, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, static_cast<uint32_t>(0x100 * (x + 1) + y + 1));
    }
    const Surface icon = fitIcon(picture, 10);
    ASSERT_EQ(icon.width(), 10);
    ASSERT_EQ(icon.height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 1 && x < 9 && y >= 1 && y < 9;
            const uint32_t expected = inside ? picture.getPixel((x - 1) / 2, (y - 1) / 2 + 1) : 0;
            ASSERT_EQ(icon.getPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(FitIcon, ALargerSquareIsReducedByAveraging) {
    // 4 x 4 of white and black columns, by twos: each icon pixel averages a 2 x 2 block.
    Surface picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        picture.setPixel(0, y, 0xFFFFFF);
        picture.setPixel(2, y, 0x204060);
    }
    const Surface icon = fitIcon(picture, 2);
    EXPECT_EQ(icon.getPixel(0, 0), 0x808080u);
    EXPECT_EQ(icon.getPixel(1, 1), 0x102030u);
}

}  // namespace
}  // namespace zoop
