// The changed-cell list of the boards that drop it when it is full (Zoop Quarble and
// Zoop Trovel): a board's writeByte lists a cell through listCellOrDropList, and its
// renderFrame draws the list through drawListedCells.
//
//     listCellOrDropList(dirtyCells, dirtyCount, redrawAllCells, offset);   // writeByte
//     drawListedCells(dirtyCells, dirtyCount, redrawAllCells, kVideoCells,  // renderFrame
//                     [](int offset) { return visible(offset); }, drawCell);
//
// A full list is dropped, not written past: the next frame redraws every cell instead,
// and nothing more is listed until then. The other boards keep their lists by other
// rules on purpose, because their machines do: Zoop Hobarth and Zoop Pellorin replace
// the last of 4095 entries (boards/hobarth/changed_cell_list.h), and Zoop Juxlow cuts
// a long list back before it lists a whole column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zoop {

template <std::size_t Capacity>
void listCellOrDropList(std::array<int32_t, Capacity>& dirtyCells, int32_t& dirtyCount,
                        bool& redrawAllCells, int offset) {
    if (redrawAllCells) return;  // every cell is drawn at the next frame anyway
    if (dirtyCount == static_cast<int32_t>(Capacity)) {
        // The list is full: drop it and redraw everything instead of writing past it.
        dirtyCount = 0;
        redrawAllCells = true;
        return;
    }
    dirtyCells[static_cast<std::size_t>(dirtyCount++)] = offset;
}

// Draws the listed cells in order (a cell listed twice is drawn twice) or, after a
// dropped list, every one of videoCells cells: the offsets the window does not show
// first, so that a shown cell whose place they share ends with its own tile. Then the
// list is spent.
template <std::size_t Capacity, class IsVisible, class DrawCell>
void drawListedCells(const std::array<int32_t, Capacity>& dirtyCells, int32_t& dirtyCount,
                     bool& redrawAllCells, int videoCells, IsVisible isVisible, DrawCell drawCell) {
    if (redrawAllCells) {
        for (int offset = 0; offset < videoCells; ++offset) {
            if (!isVisible(offset)) drawCell(offset);
        }
        for (int offset = 0; offset < videoCells; ++offset) {
            if (isVisible(offset)) drawCell(offset);
        }
        redrawAllCells = false;
    } else {
        for (int entry = 0; entry < dirtyCount; ++entry) {
            drawCell(dirtyCells[static_cast<std::size_t>(entry)]);
        }
    }
    dirtyCount = 0;  // the list is spent
}

}  // namespace zoop
