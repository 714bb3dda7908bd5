// The Hobarth board: memory map, the latch-gated non-maskable interrupt and the ROM set.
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

constexpr bool isLatch(int address) {
    return address == HobarthBoard::kLatch0 || address == HobarthBoard::kLatch1;
}

}  // namespace

HobarthBoard::HobarthBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/true);
    writeLatch(kLatch0, 0x00);
    writeLatch(kLatch1, 0x00);
    renderDivisor = kRenderDivisor;
}

// Memory map:
//   0000-3FFF  program ROM (four 4 KB files); writes ignored
//   4000-73FF  work RAM; 6900-6A7F the sprite table
//   7400-77FF  video RAM, one tile code per cell; every write marks the cell dirty
//   7C00       read: IN0 = latch F100     7C80  read: IN0 again
//   7D00       read: IN1 = latch F101     7D80  read: setting switches, 0x00
//   7D84       write: interrupt enable (irqEnable), not stored
//   7D86-7D87  write: palette bank bits 0 and 1, not stored
//   8000-AFFF  plain memory, filled by six ROM files at load
//   F100-F101  input latch bytes, shared with the user-interface thread
//   everything else from 4000 up: plain memory
int HobarthBoard::readByte(int address) {
    switch (address) {
    case kInputs0:
    case kInputs0Again: return readLatch(kLatch0);
    case kInputs1: return readLatch(kLatch1);
    case kSwitches: return kSwitchesValue;
    case kLatch0:
    case kLatch1: return readLatch(address);
    default: return memory[address];
    }
}

void HobarthBoard::writeByte(int address, int value) {
    const auto byte = static_cast<uint8_t>(value);
    if (address >= kVideoRam && address < kVideoRamEnd) {
        // Marked on every write, also when the byte stays the same.
        dirtyList.markDirty(address - kVideoRam);
        memory[address] = byte;
        return;
    }
    switch (address) {
    case kInterruptEnable: irqEnable = byte; return;
    case kPaletteBankLow:
    case kPaletteBankHigh: {
        const int bit = 1 << (address - kPaletteBankLow);
        paletteBank = (byte & 1) ? (paletteBank | bit) : (paletteBank & ~bit);
        return;
    }
    default: break;
    }
    if (address < kRomEnd) return;  // program ROM
    if (isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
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
