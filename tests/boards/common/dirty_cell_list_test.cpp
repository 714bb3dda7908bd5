// The list of dirty cells under both rules for a full list: what is kept, what is
// dropped, replaced or cut, and which cells the next frame draws, in which order: the
// cells that lost their entries, and no others.
#include "boards/common/dirty_cell_list.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace zoop {
namespace {

using WhenFull = DirtyCellList::WhenFull;

std::vector<int> entries(const DirtyCellList& list) {
    return {list.dirtyCells.begin(), list.dirtyCells.begin() + list.dirtyCount};
}

// The offsets the next frame draws, in drawing order; the list is empty afterwards.
std::vector<int> drawn(
    DirtyCellList& list, bool (*isShown)(int) = [](int) { return true; }) {
    std::vector<int> offsets;
    list.drawAndEmpty(isShown, [&](int offset) { offsets.push_back(offset); });
    EXPECT_EQ(list.dirtyCount, 0);
    EXPECT_FALSE(list.redrawAllCells);
    EXPECT_FALSE(list.cellsLost());
    return offsets;
}

std::vector<int> everyCell() {
    std::vector<int> cells(DirtyCellList::kVideoCells);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

// Fills the list with n entries, offset i % 1000 at entry i.
void mark(DirtyCellList& list, int n) {
    for (int i = 0; i < n; ++i) list.markDirty(i % 1000);
}

TEST(DirtyCellList, CellsAreDrawnInOrderOfMarkingAsOftenAsMarked) {
    for (const WhenFull rule : {WhenFull::dropList, WhenFull::replaceLastEntry}) {
        DirtyCellList list(rule);
        for (const int offset : {5, 1023, 5, 0}) list.markDirty(offset);
        EXPECT_EQ(entries(list), (std::vector<int>{5, 1023, 5, 0}));
        EXPECT_EQ(drawn(list), (std::vector<int>{5, 1023, 5, 0}));
        EXPECT_EQ(drawn(list), std::vector<int>{});  // a spent list draws nothing
    }
}

// The cells 0..count-1 in increasing order, then the others given.
std::vector<int> cellsBelow(int count, std::vector<int> others = {}) {
    std::vector<int> cells(static_cast<size_t>(count));
    std::iota(cells.begin(), cells.end(), 0);
    cells.insert(cells.end(), others.begin(), others.end());
    return cells;
}

TEST(DirtyCellList, AFullListIsDroppedAndTheCellsItHeldAreRedrawn) {
    DirtyCellList list(WhenFull::dropList);
    mark(list, 4096);                  // cells 0..999
    EXPECT_EQ(list.dirtyCount, 4096);  // every entry in use
    EXPECT_FALSE(list.cellsLost());
    const int lastEntry = list.dirtyCells.back();

    list.markDirty(1005);  // no room: the list is given up, nothing written past it
    EXPECT_EQ(list.dirtyCount, 0);
    EXPECT_TRUE(list.cellsLost());
    list.markDirty(1010);  // nor is anything more listed until the frame
    EXPECT_EQ(list.dirtyCount, 0);
    EXPECT_EQ(list.dirtyCells.back(), lastEntry);
    // Every cell that was listed or marked, once each, and none of 1000..1023 but those.
    EXPECT_EQ(drawn(list), cellsBelow(1000, {1005, 1010}));

    list.markDirty(9);  // a fresh list after the frame
    EXPECT_EQ(entries(list), std::vector<int>{9});
}

TEST(DirtyCellList, AFullListReplacesItsLastEntryAndTheCellReplacedIsRedrawn) {
    DirtyCellList list(WhenFull::replaceLastEntry);
    mark(list, 4095);
    EXPECT_EQ(list.dirtyCount, 4095);
    EXPECT_FALSE(list.cellsLost());
    list.dirtyCells[4095] = -7;  // the spare entry, never used

    list.markDirty(1001);  // replaces cell 94, the last entry
    list.markDirty(1002);  // replaces 1001
    EXPECT_EQ(list.dirtyCount, 4095);
    EXPECT_EQ(list.dirtyCells[4093], 4093 % 1000);
    EXPECT_EQ(list.dirtyCells[4094], 1002);  // the newest cell is last
    EXPECT_EQ(list.dirtyCells[4095], -7);
    EXPECT_TRUE(list.cellsLost());
    std::vector<int> expected = entries(list);
    expected.insert(expected.end(), {94, 1001});  // after the list, in increasing order
    EXPECT_EQ(drawn(list), expected);
}

TEST(DirtyCellList, ACutDropsTheEntriesPastItAndRedrawsTheirCells) {
    DirtyCellList list(WhenFull::replaceLastEntry);
    mark(list, 20);
    list.cutTo(20);  // nothing past 20: nothing cut
    EXPECT_EQ(list.dirtyCount, 20);
    EXPECT_FALSE(list.cellsLost());
    list.cutTo(12);
    EXPECT_EQ(list.dirtyCount, 12);
    EXPECT_TRUE(list.cellsLost());
    list.markDirty(500);  // marking goes on after the cut
    EXPECT_EQ(list.dirtyCells[12], 500);
    EXPECT_EQ(drawn(list), (std::vector<int>{0,  1,   2,  3,  4,  5,  6,  7,  8,  9, 10,
                                             11, 500, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(DirtyCellList, EveryCellMarkedInOrderOrRedrawnWhateverTheList) {
    DirtyCellList listed(WhenFull::replaceLastEntry);
    mark(listed, 4095);
    listed.markDirty(3);  // replaced, so every cell was due anyway
    listed.markEveryCell();
    EXPECT_EQ(entries(listed), everyCell());  // the list itself, in increasing order
    EXPECT_FALSE(listed.redrawAllCells);
    EXPECT_EQ(drawn(listed), everyCell());

    for (const WhenFull rule : {WhenFull::dropList, WhenFull::replaceLastEntry}) {
        DirtyCellList list(rule);
        list.markDirty(3);
        list.redrawEveryCell();
        EXPECT_TRUE(list.redrawAllCells);
        EXPECT_EQ(drawn(list), everyCell());
    }
}

// Cells the window does not show may share a place with one it shows: redrawn in full,
// they go first, so that the shown cell ends with its own tile.
TEST(DirtyCellList, ARedrawOfEveryCellDrawsTheHiddenOnesFirst) {
    DirtyCellList list(WhenFull::dropList);
    list.redrawEveryCell();
    const std::vector<int> order = drawn(list, [](int offset) { return offset % 100 != 1; });
    ASSERT_EQ(order.size(), 1024u);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(order[i], 100 * static_cast<int>(i) + 1);
    EXPECT_EQ(order[11], 0);
    EXPECT_EQ(order.back(), 1023);

    // A list that was not given up is drawn as it stands, hidden cells where they are.
    list.markDirty(2);
    list.markDirty(1);
    EXPECT_EQ(drawn(list, [](int offset) { return offset != 1; }), (std::vector<int>{2, 1}));

    // Cells that lost their entries: the hidden ones before the list, the shown after it.
    DirtyCellList cut(WhenFull::replaceLastEntry);
    cut.markDirty(5);
    cut.markDirty(1);
    cut.cutTo(0);
    cut.markDirty(3);
    EXPECT_EQ(drawn(cut, [](int offset) { return offset != 1; }), (std::vector<int>{1, 3, 5}));
}

}  // namespace
}  // namespace zoop
