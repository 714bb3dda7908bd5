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
//                     nothing more is marked until the next frame, which redraws every
//                     cell instead.
//   replaceLastEntry  at most 4095 entries are used; once full, each further cell
//                     replaces the last entry.
// Whatever the rule, a cell whose entry was replaced or cut would never be redrawn and
// the picture would keep a stale tile, so the next frame then redraws every cell.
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

    void markDirty(int offset) {
        if (rule == WhenFull::dropList) {
            if (redrawAllCells) return;  // every cell is drawn at the next frame anyway
            if (dirtyCount == kCapacity) {
                dirtyCount = 0;
                redrawAllCells = true;
                return;
            }
        } else if (dirtyCount > kCapacity - 2) {
            dirtyCount = kCapacity - 2;
            redrawAllCells = true;
        }
        dirtyCells[static_cast<size_t>(dirtyCount++)] = offset;
    }

    // Cuts the list back to at most `entries` entries; a cut redraws every cell at the
    // next frame.
    void cutTo(int entries) {
        if (dirtyCount <= entries) return;
        dirtyCount = entries;
        redrawAllCells = true;
    }

    // Replaces the list by every cell in increasing order.
    void markEveryCell() {
        for (int offset = 0; offset < kVideoCells; ++offset) {
            dirtyCells[static_cast<size_t>(offset)] = offset;
        }
        dirtyCount = kVideoCells;
        redrawAllCells = false;
    }

    // Has the next frame redraw every cell, whatever the list holds.
    void redrawEveryCell() {
        if (rule == WhenFull::dropList) dirtyCount = 0;
        redrawAllCells = true;
    }

    // Draws the marked cells in order or, after a drop, replacement or cut, every cell:
    // those the window does not show first (isShown false), so that a shown cell whose
    // place they share ends with its own tile. Then the list is empty.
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
            for (int entry = 0; entry < dirtyCount; ++entry) {
                drawCell(dirtyCells[static_cast<size_t>(entry)]);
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
    }

    std::array<int32_t, kCapacity> dirtyCells{};
    int32_t dirtyCount = 0;
    // Set when the list was dropped, or an entry replaced or cut: the next frame redraws
    // every cell.
    bool redrawAllCells = false;

private:
    WhenFull rule;
};

}  // namespace zoop
