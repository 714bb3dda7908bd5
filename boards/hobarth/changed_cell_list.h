// ChangedCellList — the offsets of the video cells to redraw at the next frame, in
// order of writing, as the boards with a latch-gated non-maskable interrupt keep them
// (Zoop Hobarth lists every video write, Zoop Pellorin only writes that change a byte).
//
//     changedCells.append(address - kVideoRam);   // the board's writeByte
//     changedCells.listEveryCell();               // a bank change: redraw the whole layer
//     drawTileSpriteFrame(...);                    // draws the list, then clear()s it
//
// The list holds at most 4095 entries; once full, a further cell replaces the last
// entry. The cell that entry named would then never be redrawn and the picture would
// keep a stale tile, so the replacement also marks every cell for the next frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zoop {

class ChangedCellList {
public:
    static constexpr int kVideoCells = 1024;  // 32 rows of 32 cells, offsets 0..1023
    static constexpr int kCapacity = 4096;    // room in dirtyCells
    static constexpr int kMaxListed = 4095;   // entries that are ever valid

    void append(int offset) {
        if (dirtyCount > kMaxListed - 1) {
            dirtyCount = kMaxListed - 1;
            redrawAllCells = true;
        }
        dirtyCells[static_cast<size_t>(dirtyCount++)] = offset;
    }

    // Replaces the list by every cell in increasing order.
    void listEveryCell() {
        for (int offset = 0; offset < kVideoCells; ++offset) {
            dirtyCells[static_cast<size_t>(offset)] = offset;
        }
        dirtyCount = kVideoCells;
        redrawAllCells = false;
    }

    void clear() {
        dirtyCount = 0;
        redrawAllCells = false;
    }

    std::array<int32_t, kCapacity> dirtyCells{};
    int32_t dirtyCount = 0;
    // Set when a full list replaced its last entry: the next frame redraws all cells.
    bool redrawAllCells = false;
};

}  // namespace zoop
