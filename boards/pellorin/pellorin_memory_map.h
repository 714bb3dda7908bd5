// The Pellorin board's memory map: readByte and writeByte, defined here so that the loop
// compiled for the board's own class (runAs) decodes every access in place, without a
// call. pellorin_board.h includes this file at its end.
#pragma once

#include "boards/pellorin/pellorin_board.h"

namespace zoop {

namespace pellorin {

constexpr bool isLatch(int address) {
    return address == PellorinBoard::kLatch0 || address == PellorinBoard::kLatch1;
}

}  // namespace pellorin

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
inline int PellorinBoard::readByte(int address) {
    // ROM and RAM below the inputs: nearly every read, the opcode fetches among them.
    if (address < kInputs0) [[likely]]
        return memory[address];
    switch (address) {
    case kInputs0: return readLatch(kLatch0);
    case kInputs1: return readLatch(kLatch1);
    case kSwitches: return kSwitchesValue;
    case kLatch0:
    case kLatch1: return readLatch(address);
    default: return memory[address];
    }
}

inline void PellorinBoard::writeByte(int address, int value) {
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
    if (pellorin::isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
}

}  // namespace zoop
