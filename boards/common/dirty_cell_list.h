// DirtyCellList — the offsets of the video cells a board redraws at its next frame, in
// order of marking (a cell marked twice is drawn twice), as every board keeps them.
//
//     DirtyCellList dirtyList{DirtyCellList::WhenFull::replaceLastEntry};
//     dirtyList.markDirty(address - kVideoRam);          // the board's writeByte
//     dirtyList.drawAndEmpty([&](int offset) { ... });   // the board's renderFrame
//
// The list has room for 4096 entries; what happens when it is full is the board's
// choice, WhenFull:
//   dropList          all 4096 entries are used; one more cell drops the whole list, and
//                     nothing more is listed until the next frame.
//   replaceLastEntry  at most 4095 entries are used; once full, each further cell
//                     replaces the last entry.
// A cell whose entry was dropped, replaced or cut (and, after a drop, each cell marked
// until the frame) would never be redrawn and the picture would keep a stale tile: the
// list keeps each such cell aside when it loses it, and the next frame draws those cells
// as well, and no others.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zoop {

class DirtyCellList {
public:
    enum class WhenFull { dropList, replaceLastEntry };

    static constexpr int kVideoCells = 1024;  // 32 rows of 32 cells, offsets 0..1023
    static constexpr int kCapacity = 4096;    // room in dirtyCells

    explicit DirtyCellList(WhenFull whenFull) : rule(whenFull) {}

    // Entries ever in use under this list's rule.
    int maxEntries() const { return rule == WhenFull::dropList ? kCapacity : kCapacity - 1; }

    // Marks the cell at offset (0..1023) for the next frame.
    void markDirty(int offset) {
        if (rule == WhenFull::dropList) {
            if (dropped) {
                keepLost(offset);
                return;
            }
            if (dirtyCount == kCapacity) {
                for (int entry = 0; entry < dirtyCount; ++entry) keepLost(entryAt(entry));
                keepLost(offset);
                dirtyCount = 0;
                dropped = true;
                return;
            }
        } else if (dirtyCount > kCapacity - 2) {
            dirtyCount = kCapacity - 2;
            keepLost(entryAt(dirtyCount));  // the last entry, about to be replaced
        }
        dirtyCells[static_cast<size_t>(dirtyCount++)] = offset;
    }

    // Cuts the list back to at most `entries` entries; the cells cut are kept aside for
    // the next frame.
    void cutTo(int entries) {
        for (int entry = entries; entry < dirtyCount; ++entry) keepLost(entryAt(entry));
        if (dirtyCount > entries) dirtyCount = entries;
    }

    // Replaces the list by every cell in increasing order.
    void markEveryCell() {
        for (int offset = 0; offset < kVideoCells; ++offset) {
            dirtyCells[static_cast<size_t>(offset)] = offset;
        }
        dirtyCount = kVideoCells;
        forgetLost();
        dropped = false;
        redrawAllCells = false;
    }

    // Has the next frame redraw every cell, whatever the list holds.
    void redrawEveryCell() {
        if (rule == WhenFull::dropList) dirtyCount = 0;
        redrawAllCells = true;
    }

    // Whether cells lost their entries since the last frame.
    bool cellsLost() const { return anyLost; }

    // Draws the marked cells in order or, after redrawEveryCell(), every cell: those the
    // window does not show first (isShown false), so that a shown cell whose place they
    // share ends with its own tile. Cells that lost their entries are drawn with the
    // list, by the same rule: the hidden ones before it, the shown ones after it. Then
    // the list is empty.
    template <class IsShown, class DrawCell>
    void drawAndEmpty(IsShown isShown, DrawCell drawCell) {
        if (redrawAllCells) {
            for (int offset = 0; offset < kVideoCells; ++offset) {
                if (!isShown(offset)) drawCell(offset);
            }
            for (int offset = 0; offset < kVideoCells; ++offset) {
                if (isShown(offset)) drawCell(offset);
            }
        } else {
            if (anyLost) {
                for (int offset = 0; offset < kVideoCells; ++offset) {
                    if (lost[static_cast<size_t>(offset)] && !isShown(offset)) drawCell(offset);
                }
            }
            for (int entry = 0; entry < dirtyCount; ++entry) drawCell(entryAt(entry));
            if (anyLost) {
                for (int offset = 0; offset < kVideoCells; ++offset) {
                    if (lost[static_cast<size_t>(offset)] && isShown(offset)) drawCell(offset);
                }
            }
        }
        empty();
    }
    // drawAndEmpty for a board whose window shows every cell.
    template <class DrawCell>
    void drawAndEmpty(DrawCell drawCell) {
        drawAndEmpty([](int) { return true; }, drawCell);
    }

    void empty() {
        dirtyCount = 0;
        redrawAllCells = false;
        dropped = false;
        forgetLost();
    }

    std::array<int32_t, kCapacity> dirtyCells{};
    int32_t dirtyCount = 0;
    // Set by redrawEveryCell(): the next frame redraws every cell.
    bool redrawAllCells = false;

private:
    int entryAt(int entry) const { return dirtyCells[static_cast<size_t>(entry)]; }
    void keepLost(int offset) {
        lost[static_cast<size_t>(offset) % kVideoCells] = true;
        anyLost = true;
    }
    void forgetLost() {
        if (anyLost) lost.fill(false);
        anyLost = false;
    }

    WhenFull rule;
    bool dropped = false;                  // dropList: given up until the next frame
    std::array<bool, kVideoCells> lost{};  // cells whose entries were dropped, replaced or cut
    bool anyLost = false;
};

}  // namespace zoop
