// The Pellorin board: the latch-gated non-maskable interrupt and the ROM set.
// The memory map is in pellorin_memory_map.h.
#include "boards/pellorin/pellorin_board.h"

namespace zoop {

namespace {

// Keys of the board, in the order they are bound. Every key is active high: a press
// sets the bit, a release clears it.
// clang-format off
constexpr std::array<ArcadeMachine::KeyBinding, 5> kKeyBindings{{
    // key            latch                    mask   read at
    {kKeyRight,   PellorinBoard::kLatch0, 0x01},  // Right  0x7C00 bit 0
    {kKeyLeft,    PellorinBoard::kLatch0, 0x02},  // Left   0x7C00 bit 1
    {kKeyControl, PellorinBoard::kLatch0, 0x10},  // Ctrl   0x7C00 bit 4
    {kKeyOne,     PellorinBoard::kLatch0, 0x20},  // '1'    0x7C00 bit 5
    {kKeyThree,   PellorinBoard::kLatch1, 0x20},  // '3'    0x7C80 bit 5 (reached through '1')
}};
// clang-format on

}  // namespace

PellorinBoard::PellorinBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/true);
    writeLatch(kLatch0, kLatch0Released);
    writeLatch(kLatch1, kLatch1Released);
    paletteBank = 0;
    renderDivisor = kRenderDivisor;
}

// Called at the end of every 20000 T-state slice. While the enable latch is 0 nothing
// happens: no frame, no interrupt, no count. Otherwise every slice end interrupts,
// whatever IFF1 and the interrupt mode say.
int PellorinBoard::interruptCheck() { return endSliceNonMaskable(*this, irqEnable); }

bool PellorinBoard::loadRoms() {
    const bool complete = loadRomTable(kRomTable);
    if (!complete) return false;
    // pellorin.7m covers the latch bytes: give them back their released values.
    writeLatch(kLatch0, kLatch0Released);
    writeLatch(kLatch1, kLatch1Released);
    // Video RAM now holds the picture of pellorin.3j, loaded past writeByte: mark every
    // cell so that the first frame shows it, not the black of an empty background.
    dirtyList.markEveryCell();
    return true;
}

}  // namespace zoop
