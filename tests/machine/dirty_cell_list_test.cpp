// The list of dirty cells under both rules for a full list: what is kept, what is
// dropped, replaced or cut, and which cells the next frame draws, in which order.
#include "machine/dirty_cell_list.h"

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

TEST(DirtyCellList, AFullListIsDroppedAndEveryCellRedrawn) {
    DirtyCellList list(WhenFull::dropList);
    mark(list, 4096);
    EXPECT_EQ(list.dirtyCount, 4096);  // every entry in use
    EXPECT_FALSE(list.redrawAllCells);
    const int lastEntry = list.dirtyCells.back();

    list.markDirty(7);  // no room: the list is given up, nothing written past it
    EXPECT_EQ(list.dirtyCount, 0);
    EXPECT_TRUE(list.redrawAllCells);
    list.markDirty(8);  // nor is anything more marked until the frame
    EXPECT_EQ(list.dirtyCount, 0);
    EXPECT_EQ(list.dirtyCells.back(), lastEntry);
    EXPECT_EQ(drawn(list), everyCell());

    list.markDirty(9);  // a fresh list after the frame
    EXPECT_EQ(entries(list), std::vector<int>{9});
}

TEST(DirtyCellList, AFullListReplacesItsLastEntryAndEveryCellIsRedrawn) {
    DirtyCellList list(WhenFull::replaceLastEntry);
    mark(list, 4095);
    EXPECT_EQ(list.dirtyCount, 4095);
    EXPECT_FALSE(list.redrawAllCells);
    list.dirtyCells[4095] = -7;  // the spare entry, never used

    list.markDirty(1001);
    list.markDirty(1002);
    EXPECT_EQ(list.dirtyCount, 4095);
    EXPECT_EQ(list.dirtyCells[4093], 4093 % 1000);
    EXPECT_EQ(list.dirtyCells[4094], 1002);  // the newest cell is last
    EXPECT_EQ(list.dirtyCells[4095], -7);
    // 1001 lost its entry: the frame draws every cell instead of the list.
    EXPECT_TRUE(list.redrawAllCells);
    EXPECT_EQ(drawn(list), everyCell());
}

TEST(DirtyCellList, ACutDropsTheEntriesPastItAndRedrawsEveryCell) {
    DirtyCellList list(WhenFull::replaceLastEntry);
    mark(list, 20);
    list.cutTo(20);  // nothing past 20: nothing cut
    EXPECT_EQ(list.dirtyCount, 20);
    EXPECT_FALSE(list.redrawAllCells);
    list.cutTo(12);
    EXPECT_EQ(list.dirtyCount, 12);
    EXPECT_TRUE(list.redrawAllCells);
    list.markDirty(500);  // marking goes on after the cut
    EXPECT_EQ(list.dirtyCells[12], 500);
    EXPECT_EQ(drawn(list), everyCell());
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
}

}  // namespace
}  // namespace zoop
