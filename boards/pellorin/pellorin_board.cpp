// The Pellorin board: memory map, the latch-gated non-maskable interrupt and the ROM set.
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

constexpr bool isLatch(int address) {
    return address == PellorinBoard::kLatch0 || address == PellorinBoard::kLatch1;
}

}  // namespace

PellorinBoard::PellorinBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/true);
    writeLatch(kLatch0, kLatch0Released);
    writeLatch(kLatch1, kLatch1Released);
    paletteBank = 0;
    renderDivisor = kRenderDivisor;
}

// Memory map:
//   0000-5FFF  program ROM (three 8 KB files); writes ignored
//   6000-6FFF  work RAM; 6900-6A7F the sprite table
//   7000-73FF  plain memory
//   7400-77FF  video RAM, one tile code per cell; a write that changes a byte marks it dirty
//   7C00       read: IN0 = latch 8100     7C80  read: IN1 = latch 8101
//   7E80       write: tile bank, not stored; a change marks every cell dirty
//   7E83       write: palette bank, not stored
//   7E84       write: interrupt enable (irqEnable), not stored
//   7F80       read: setting switches, 0x03
//   8000-DFFF  plain memory, filled by six ROM files at load; 8100-8101 the input
//              latch bytes, shared with the user-interface thread
//   E000-EFFF  plain memory
//   F000-FFFF  program ROM (one 4 KB file); writes ignored
//   everything else in 6000-EFFF: plain memory
int PellorinBoard::readByte(int address) {
    switch (address) {
    case kInputs0: return readLatch(kLatch0);
    case kInputs1: return readLatch(kLatch1);
    case kSwitches: return kSwitchesValue;
    case kLatch0:
    case kLatch1: return readLatch(address);
    default: return memory[address];
    }
}

void PellorinBoard::writeByte(int address, int value) {
    const auto byte = static_cast<uint8_t>(value);
    if (address >= kVideoRam && address < kVideoRamEnd) {
        // Only a change marks the cell dirty.
        if (memory[address] == byte) return;
        dirtyList.markDirty(address - kVideoRam);
        memory[address] = byte;
        return;
    }
    switch (address) {
    case kInterruptEnable: irqEnable = byte; return;
    case kTileBankLatch:
        if ((byte & 1) != tileBank) {
            tileBank = byte & 1;
            dirtyList.markEveryCell();  // every cell now shows the other set
        }
        return;
    case kPaletteBankLatch: paletteBank = byte & 1; return;
    default: break;
    }
    if (address < kLowRomEnd || address >= kHighRom) return;  // program ROM
    if (isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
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
