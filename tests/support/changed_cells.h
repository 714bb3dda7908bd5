// The cells a changed-cell list holds, in the order they were listed: a board's own
// list (dirtyCells, dirtyCount) or a ChangedCellList member.
//
//     EXPECT_EQ(listedCells(board), (std::vector<int>{0x3A}));
#pragma once

#include <vector>

namespace zoop::testing {

template <class CellList>
std::vector<int> listedCells(const CellList& list) {
    return {list.dirtyCells.begin(), list.dirtyCells.begin() + list.dirtyCount};
}

}  // namespace zoop::testing
