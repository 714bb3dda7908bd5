// The Hobarth board: the latch-gated non-maskable interrupt and the ROM set.
// The memory map is in hobarth_memory_map.h.
#include "boards/hobarth/hobarth_board.h"

namespace zoop {

namespace {

// Keys of the board, in the order they are bound. Every key is active high: a press
// sets the bit, a release clears it.
// clang-format off
constexpr std::array<ArcadeMachine::KeyBinding, 8> kKeyBindings{{
    // key            latch                   mask   read at
    {kKeyRight,   HobarthBoard::kLatch0, 0x01},  // Right  0x7C00 bit 0
    {kKeyLeft,    HobarthBoard::kLatch0, 0x02},  // Left   0x7C00 bit 1
    {kKeyUp,      HobarthBoard::kLatch0, 0x04},  // Up     0x7C00 bit 2
    {kKeyDown,    HobarthBoard::kLatch0, 0x08},  // Down   0x7C00 bit 3
    {kKeyControl, HobarthBoard::kLatch0, 0x10},  // Ctrl   0x7C00 bit 4
    {kKeyOne,     HobarthBoard::kLatch1, 0x04},  // '1'    0x7D00 bit 2
    {digitKey(2), HobarthBoard::kLatch1, 0x08},  // '2'    0x7D00 bit 3
    {kKeyThree,   HobarthBoard::kLatch1, 0x80},  // '3'    0x7D00 bit 7 (reached through '1')
}};
// clang-format on

}  // namespace

HobarthBoard::HobarthBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/true);
    writeLatch(kLatch0, 0x00);
    writeLatch(kLatch1, 0x00);
    renderDivisor = kRenderDivisor;
}

// Called at the end of every 4000 T-state slice. While the enable latch is 0 nothing
// happens: no frame, no interrupt, no count. Otherwise every slice end interrupts,
// whatever IFF1 and the interrupt mode say.
int HobarthBoard::interruptCheck() { return endSliceNonMaskable(*this, irqEnable); }

bool HobarthBoard::loadRoms() {
    const bool complete = loadRomTable(kRomTable);
    return complete;
}

}  // namespace zoop
