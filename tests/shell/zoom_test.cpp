// The zoomed picture: every pixel of the window's part an N x N block.
#include <gtest/gtest.h>

#include "shell/zoom.h"

namespace zoop {
namespace {

TEST(ZoomPicture, EachPixelOfTheWindowPartBecomesASquareBlock) {
    // A 5 x 4 surface, larger than its 4 x 3 window: the extra column and row are not shown.
    Surface source(5, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, static_cast<uint32_t>(0x010000 * (x + 1) + y + 1));
    }
    for (int factor : {1, 2, 3, 8}) {
        SCOPED_TRACE(factor);
        Surface zoomed;
        zoomPicture(source, 4, 3, factor, zoomed);
        ASSERT_EQ(zoomed.width(), 4 * factor);
        ASSERT_EQ(zoomed.height(), 3 * factor);
        for (int y = 0; y < zoomed.height(); ++y) {
            for (int x = 0; x < zoomed.width(); ++x) {
                ASSERT_EQ(zoomed.getPixel(x, y), source.getPixel(x / factor, y / factor))
                    << x << "," << y;
            }
        }
    }
}

TEST(ZoomPicture, AWindowLargerThanTheSurfaceShowsBlackBeyondIt) {
    Surface source(2, 1);
    source.fill(0xFFFFFF);
    Surface zoomed(1, 1);  // reused at another size
    zoomPicture(source, 3, 2, 2, zoomed);
    ASSERT_EQ(zoomed.width(), 6);
    ASSERT_EQ(zoomed.height(), 4);
    EXPECT_EQ(zoomed.getPixel(3, 1), 0xFFFFFFu);
    EXPECT_EQ(zoomed.getPixel(4, 1), 0u);
    EXPECT_EQ(zoomed.getPixel(0, 2), 0u);
}

// Zooming only the area that changed leaves the zoomed picture as a whole zoom of the
// new picture would make it, the edges of the area and a part beyond the surface included.
TEST(ZoomPicture, AZoomedAreaMatchesAWholeZoomOfTheNewPicture) {
    const struct {
        const char* what;
        PictureArea area;  // changed, in picture pixels
    } cases[] = {
        {"one pixel inside", {2, 1, 1, 1}},
        {"the left column", {0, 0, 1, 3}},
        {"the right and bottom edges", {2, 1, 2, 2}},
        {"reaching past the window", {3, 2, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Surface source(4, 3);
        source.fill(0x101010);
        Surface zoomed;
        zoomPicture(source, 5, 3, 3, zoomed);  // one column wider than the surface
        const PictureArea inside = clipTo(c.area, 4, 3);
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            for (int x = inside.x; x < inside.x + inside.width; ++x)
                source.setPixel(x, y, static_cast<uint32_t>(0x20 * x + y + 1));
        }
        zoomPicturePart(source, 5, 3, 3, c.area, zoomed);
        Surface expected;
        zoomPicture(source, 5, 3, 3, expected);
        EXPECT_EQ(zoomed, expected);
    }
}

}  // namespace
}  // namespace zoop
