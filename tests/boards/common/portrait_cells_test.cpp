// The portrait screen of the boards whose 32 x 32 video RAM is stored turned a quarter:
// every shown cell has a place of its own, and the 16 corner offsets share the
// top-right one.
#include "boards/common/portrait_cells.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zoop {
namespace {

TEST(PortraitCells, OffsetsLandOnTheirScreenCells) {
    const struct {
        int offset, x, y;
        bool visible;
    } cases[] = {
        {0x040, 27, 2, true},  // row 2, column 0: the playfield's top right
        {5 * 32 + 10, 24, 12, true},
        {0x3A1, 0, 3, true},    // row 29: the playfield's left column
        {0x3C2, 27, 0, true},   // the top rows, read from the right ...
        {0x3FD, 0, 1, true},    // ... to the left
        {0x002, 27, 34, true},  // the bottom rows likewise
        {0x03D, 0, 35, true},
        {0x000, 27, 0, false},  // corner offsets: the top-right cell, unseen
        {0x3FF, 27, 0, false},
    };
    for (const auto& c : cases) {
        const PortraitCell& cell = kPortraitCells[static_cast<size_t>(c.offset)];
        EXPECT_EQ(cell.x, c.x) << std::hex << c.offset;
        EXPECT_EQ(cell.y, c.y) << std::hex << c.offset;
        EXPECT_EQ(cell.visible, c.visible) << std::hex << c.offset;
    }
}

TEST(PortraitCells, EveryScreenCellIsShownByExactlyOneOffset) {
    std::set<std::pair<int, int>> shown;
    int hidden = 0;
    for (const PortraitCell& cell : kPortraitCells) {
        if (!cell.visible) {
            ++hidden;
            continue;
        }
        EXPECT_TRUE(cell.x >= 0 && cell.x < kPortraitColumns && cell.y >= 0 &&
                    cell.y < kPortraitRows);
        EXPECT_TRUE(shown.insert({cell.x, cell.y}).second) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(hidden, 16);
    EXPECT_EQ(shown.size(), static_cast<size_t>(kPortraitColumns * kPortraitRows));
}

}  // namespace
}  // namespace zoop
