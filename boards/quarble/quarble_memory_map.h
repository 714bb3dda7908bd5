// The Quarble board's memory map: readByte and writeByte, defined here so that the loop
// compiled for the board's own class (runAs) decodes every access in place, without a
// call. quarble_board.h includes this file at its end.
#pragma once

#include "boards/quarble/quarble_board.h"

namespace zoop {

namespace quarble {

constexpr bool isLatch(int address) {
    return address == QuarbleBoard::kLatch0 || address == QuarbleBoard::kLatch1;
}

}  // namespace quarble

// Memory map:
//   0000-3FFF  program ROM (four 4 KB files); writes ignored
//   4000-43FF  tile-code RAM, one byte per video cell; a change marks the cell dirty
//   4400-47FF  colour RAM, same cell order (low five bits); a change marks the cell dirty
//   4800-4FEF  work RAM
//   4FF0-4FFF  sprite attribute and colour bytes, slots 0..7
//   5000       read: IN0 = latch F100 | 0x10; write: stored
//   5040       read: IN1 = latch F101 | 0x10
//   5040-505F  write: sound registers, low four bits stored
//   5060-506F  sprite horizontal and vertical registers, slots 0..7
//   5080       read: setting switches, 0xF5
//   F100-F101  input latch bytes, shared with the user-interface thread
//   everything else from 4000 up: plain memory
// Only 5000, 5040 and 5080 are decoded on reads: their neighbours read as RAM.
inline int QuarbleBoard::readByte(int address) {
    // ROM and RAM below the inputs: nearly every read, the opcode fetches among them.
    if (address < kInput0) [[likely]]
        return memory[address];
    switch (address) {
    case kInput0: return readLatch(kLatch0) | kInputAlwaysHigh;
    case kInput1: return readLatch(kLatch1) | kInputAlwaysHigh;
    case kSwitches: return kSwitchesValue;
    case kLatch0:
    case kLatch1: return readLatch(address);
    default: return memory[address];
    }
}

inline void QuarbleBoard::writeByte(int address, int value) {
    const auto byte = static_cast<uint8_t>(value);
    if (address < kRomEnd) return;  // program ROM
    if (address < kWorkRam) {
        // Tile-code and colour RAM: a cell is marked whenever either byte changes.
        if (memory[address] == byte) return;
        dirtyList.markDirty((address - kTileRam) % kVideoCells);
        memory[address] = byte;
        return;
    }
    if (address >= kSoundFirst && address <= kSoundLast) {
        memory[address] = byte & kSoundBitsMask;
        return;
    }
    if (quarble::isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
}

}  // namespace zoop
