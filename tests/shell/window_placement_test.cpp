// Where the window opens and where a drag may leave it, over plain numbers: a 640 x 480
// screen with a 30-pixel panel at its foot (work area 640 x 450).
#include <gtest/gtest.h>

#include "shell/window_placement.h"

namespace zoop {
namespace {

constexpr Rect kArea{0, 0, 640, 450};

TEST(OpeningPlacement, CentredOnTheCursorWhereItFitsAndPushedInWhereNot) {
    struct Case {
        const char* what;
        Point size, offset;
        int zoom;
        Point cursor;
        OpeningPlacement expected;
    };
    // clang-format off
    const Case cases[] = {
        {"fits: centred",          {56, 72}, {28, 36}, 1, {320, 240}, {1, {292, 204}}},
        {"fits exactly at a side", {56, 72}, {28, 36}, 1, {28, 36},   {1, {0, 0}}},
        {"top-left corner",        {56, 72}, {28, 36}, 1, {0, 0},     {1, {0, 0}}},
        {"bottom-right corner",    {64, 56}, {32, 28}, 1, {639, 479}, {1, {576, 394}}},
        {"under the panel",        {64, 64}, {32, 32}, 3, {320, 470}, {3, {224, 258}}},
        {"zoom that fits",         {64, 64}, {32, 32}, 7, {320, 240}, {7, {96, 2}}},
        {"zoom too large: lowered",{64, 64}, {32, 32}, 8, {320, 240}, {7, {96, 2}}},
        {"zoom lowered, tall",     {56, 72}, {28, 36}, 8, {100, 300}, {6, {0, 18}}},
        {"zoom 0 taken as 1",      {56, 72}, {28, 36}, 0, {320, 240}, {1, {292, 204}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpeningPlacement placed = placeOpeningWindow(c.size, c.offset, c.zoom, c.cursor,
                                                           kArea);
        EXPECT_EQ(placed.zoom, c.expected.zoom);
        EXPECT_EQ(placed.corner, c.expected.corner);
    }
}

TEST(OpeningPlacement, AWorkAreaAwayFromTheOriginAndSmallerThanTheWindow) {
    // A second monitor to the left, with a panel at its top.
    const Rect left{-1024, 40, 1024, 728};
    EXPECT_EQ(placeOpeningWindow({56, 72}, {28, 36}, 1, {-1, 41}, left).corner, (Point{-56, 40}));
    // Even zoom 1 does not fit: the window starts at the area's corner.
    const OpeningPlacement tiny = placeOpeningWindow({56, 72}, {28, 36}, 2, {5, 5}, {0, 0, 50, 60});
    EXPECT_EQ(tiny.zoom, 1);
    EXPECT_EQ(tiny.corner, (Point{0, 0}));
}

TEST(KeepGrabbable, LeavesAStripInsideTheWorkAreaEachWay) {
    struct Case {
        const char* what;
        Rect window;
        Point expected;
    };
    // clang-format off
    const Case cases[] = {
        {"inside: left alone",         {100, 100, 56, 72},   {100, 100}},
        {"partly out, strip inside",   {-30, -40, 56, 72},   {-30, -40}},
        {"just the strip left inside", {-32, 426, 56, 72},   {-32, 426}},
        {"far off left and top",       {-1297, -900, 56, 72}, {-32, -48}},
        {"far off right and bottom",   {5000, 7013, 64, 64},  {616, 426}},
        {"under the panel",            {292, 447, 56, 72},   {292, 426}},
        {"smaller than the strip",     {700, 500, 20, 10},   {620, 440}},
        {"zoomed, larger than the area", {-2000, 100, 1024, 1024}, {-1000, 100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepGrabbable(c.window, kArea), c.expected);
    }
}

}  // namespace
}  // namespace zoop
