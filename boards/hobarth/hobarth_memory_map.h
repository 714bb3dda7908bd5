// The Hobarth board's memory map: readByte and writeByte, defined here so that the loop
// compiled for the board's own class (runAs) decodes every access in place, without a
// call. hobarth_board.h includes this file at its end.
#pragma once

#include "boards/hobarth/hobarth_board.h"

namespace zoop {

namespace hobarth {

constexpr bool isLatch(int address) {
    return address == HobarthBoard::kLatch0 || address == HobarthBoard::kLatch1;
}

}  // namespace hobarth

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
inline int HobarthBoard::readByte(int address) {
    // ROM and RAM below the inputs: nearly every read, the opcode fetches among them.
    if (address < kInputs0) [[likely]]
        return memory[address];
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

inline void HobarthBoard::writeByte(int address, int value) {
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
    if (hobarth::isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
}

}  // namespace zoop
