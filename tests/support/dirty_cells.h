// The cells a board's DirtyCellList holds, in the order they were marked.
//
//     EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{0x3A}));
#pragma once

#include <vector>

namespace zoop::testing {

template <class Board>
std::vector<int> dirtyCellsOf(const Board& board) {
    const auto& list = board.dirtyList;
    return {list.dirtyCells.begin(), list.dirtyCells.begin() + list.dirtyCount};
}

}  // namespace zoop::testing
