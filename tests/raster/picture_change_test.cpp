// Which part of a picture changed since it was last shown.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "raster/picture_change.h"

namespace zoop {
namespace {

TEST(PictureChange, GivesTheBoundingAreaOfThePixelsThatDiffer) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> changedPixels;
        PictureArea expected;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{5, 3}}, {5, 3, 1, 1}},
        {"the corners", {{0, 0}, {7, 5}}, {0, 0, 8, 6}},
        {"two pixels on different rows", {{6, 1}, {2, 4}}, {2, 1, 5, 4}},
        {"the last pixel", {{7, 5}}, {7, 5, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Surface picture(8, 6);
        picture.fill(0x123456);
        PictureChange change;
        EXPECT_EQ(change.update(picture), (PictureArea{0, 0, 8, 6}));  // first shown: all
        for (auto [x, y] : c.changedPixels) picture.setPixel(x, y, 0x654321);
        EXPECT_EQ(change.update(picture), c.expected);
        EXPECT_EQ(change.update(picture), PictureArea{});  // already shown
    }
}

TEST(PictureChange, APictureOfAnotherSizeIsChangedAsAWhole) {
    PictureChange change;
    change.update(Surface(4, 4));
    EXPECT_EQ(change.update(Surface(6, 2)), (PictureArea{0, 0, 6, 2}));
}

TEST(PictureArea, UnitesAndClips) {
    EXPECT_EQ(unite({}, {1, 2, 3, 4}), (PictureArea{1, 2, 3, 4}));
    EXPECT_EQ(unite({0, 0, 2, 2}, {5, 1, 1, 4}), (PictureArea{0, 0, 6, 5}));
    EXPECT_EQ(clipTo({-2, 3, 5, 9}, 4, 6), (PictureArea{0, 3, 3, 3}));
    EXPECT_TRUE(clipTo({5, 0, 2, 2}, 4, 6).empty());
}

}  // namespace
}  // namespace zoop
