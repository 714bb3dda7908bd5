// The Quarble board: port 0, the interrupt hook and the ROM set.
// The memory map is in quarble_memory_map.h.
#include "boards/quarble/quarble_board.h"

namespace zoop {

namespace {

// Keys of the board, in the order they are bound. Every key is active low: a press
// clears the bit, a release sets it.
constexpr std::array<ArcadeMachine::KeyBinding, 6> kKeyBindings{{
    // key            latch                   mask   read at
    {kKeyUp, QuarbleBoard::kLatch0, 0x01},     // Up     0x5000 bit 0
    {kKeyLeft, QuarbleBoard::kLatch0, 0x02},   // Left   0x5000 bit 1
    {kKeyRight, QuarbleBoard::kLatch0, 0x04},  // Right  0x5000 bit 2
    {kKeyDown, QuarbleBoard::kLatch0, 0x08},   // Down   0x5000 bit 3
    {kKeyOne, QuarbleBoard::kLatch1, 0x20},    // '1'    0x5040 bit 5
    {kKeyThree, QuarbleBoard::kLatch0, 0x20},  // '3'    0x5000 bit 5 (reached through '1')
}};

}  // namespace

QuarbleBoard::QuarbleBoard() : ArcadeMachine(kClockMHz, kArrowDigitLayout) {
    addBindings(kKeyBindings, /*pressSets=*/false);
    writeLatch(kLatch0, 0xFF);
    writeLatch(kLatch1, 0xFF);
    renderDivisor = kRenderDivisor;
}

// Port 0 chooses the mode-2 interrupt target. The port is compared whole: an
// OUT (C),r with B non-zero does not reach it.
void QuarbleBoard::writePort(int port, int value, int /*sliceCounter*/) {
    if (port != kVectorPort) return;
    if (value == kSelectVector1) {
        vectorSelect = 1;
    } else if (value == kSelectVector2) {
        vectorSelect = 2;
    }
}

// Called at the end of every 60000 T-state slice. No latch gates it: a frame is drawn
// on every second call whether or not the processor accepts interrupts.
int QuarbleBoard::interruptCheck() {
    return endSliceMaskable(*this, kUngated, [this] { return takeInterrupt(); });
}

int QuarbleBoard::takeInterrupt() {
    if (iff1 == 0) return 0;
    switch (interruptMode) {
    case 0:
    case 1: return acceptInterrupt(kRestartTarget, kMode01Cycles);
    case 2:
        // The target is fixed by the board; I and the bus are not consulted.
        return acceptInterrupt(vectorSelect == 1 ? kVector1Target : kVector2Target, kMode2Cycles);
    default: return 0;
    }
}

bool QuarbleBoard::loadRoms() {
    const bool complete = loadRomTable(kRomTable);
    // Tile-code and colour RAM hold what the memory image started with, which the
    // background surface does not show: the next frame draws every cell, so the screen
    // shows what video RAM holds even where the program writes the byte already there.
    dirtyList.redrawEveryCell();
    return complete;
}

}  // namespace zoop
