// The Trovel board: the two latches, the interrupt hook and the ROM set.
// The memory map is in trovel_memory_map.h.
#include "boards/trovel/trovel_board.h"

namespace zoop {

namespace {

// Keys of the board, in the order they are bound. Every key is active low: a press
// clears the bit, a release sets it.
// clang-format off
constexpr std::array<ArcadeMachine::KeyBinding, 10> kKeyBindings{{
    // key            latch                  mask   read at
    {kKeyUp,       TrovelBoard::kLatch0, 0x01},  // Up     0x90C0 bit 0, 0x9080 bit 0
    {kKeyDown,     TrovelBoard::kLatch0, 0x02},  // Down   0x90C0 bit 1, 0x9080 bit 1
    {kKeyLeft,     TrovelBoard::kLatch0, 0x04},  // Left   0x90C0 bit 2, 0x9080 bit 2
    {kKeyRight,    TrovelBoard::kLatch0, 0x08},  // Right  0x90C0 bit 3, 0x9080 bit 3
    {kKeyThree,    TrovelBoard::kLatch0, 0x10},  // '3'    0x90C0 bit 4 (reached through '1')
    {digitKey(4),  TrovelBoard::kLatch0, 0x20},  // '4'    0x90C0 bit 5
    {digitKey(5),  TrovelBoard::kLatch0, 0x40},  // '5'    0x90C0 bit 6
    {kKeyControl,  TrovelBoard::kLatch0, 0x80},  // Ctrl   0x90C0 bit 7
    {kKeyOne,      TrovelBoard::kLatch1, 0x20},  // '1'    0x9080 bit 5
    {digitKey(2),  TrovelBoard::kLatch1, 0x40},  // '2'    0x9080 bit 6
}};
// clang-format on

}  // namespace

TrovelBoard::TrovelBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/false);
    writeLatch(kLatch0, 0xFF);
    writeLatch(kLatch1, 0xFF);
    renderDivisor = kRenderDivisor;
    irqEnable = 0;
    tileBank = 0;
}

// Called at the end of every 60000 T-state slice. While the interrupt-enable latch
// holds 0 nothing happens: no count, no frame, no interrupt. Otherwise every slice end
// interrupts, whatever DI or EI the program executed; iff1 is not consulted.
int TrovelBoard::interruptCheck() {
    return endSliceMaskable(*this, irqEnable, [this] { return takeInterrupt(); });
}

int TrovelBoard::takeInterrupt() {
    switch (interruptMode) {
    case 0:
    case 1: return acceptInterrupt(kRestartTarget, kMode01Cycles);
    case 2: {
        // The vector is read after the push, so a stack that overlaps the table
        // is seen as the push left it.
        pushWord(regPC);
        iff1 = iff2 = 0;
        regPC = readWord(((regI << 8) | kVectorLow) & 0xFFFF);
        return kMode2Cycles;
    }
    default: return 0;
    }
}

bool TrovelBoard::loadRoms() {
    // The bytes go straight into the memory image, so nothing is marked dirty.
    const bool complete = loadRomTable(kRomTable);
    // The files fill tile-code and colour RAM behind the background surface's back:
    // the next frame draws every cell, so the screen shows what video RAM holds even
    // where the program never writes, or writes the byte that is already there.
    dirtyList.redrawEveryCell();
    return complete;
}

}  // namespace zoop
