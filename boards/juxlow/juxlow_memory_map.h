// The Juxlow board's memory map: readByte and writeByte, defined here so that the loop
// compiled for the board's own class (runAs) decodes every access in place, without a
// call. juxlow_board.h includes this file at its end.
#pragma once

#include "boards/juxlow/juxlow_board.h"

namespace zoop {

namespace juxlow {

constexpr bool isLatch(int address) {
    return address >= JuxlowBoard::kLatchRight && address <= JuxlowBoard::kLatchFive;
}

}  // namespace juxlow

// Memory map:
//   0000-3FFF  program ROM (four 4 KB files); writes ignored
//   4000-7FFF  plain memory
//   8000-87FF  RAM, loaded with "juxlow.606" (bits 0 and 1 of each byte exchanged)
//   8800-8FFF  RAM, loaded with "juxlow.607"
//   A800-ABFF  tile-code RAM, offset 32 r + c; every write marks the cell dirty
//   B000-B03F  column registers: scroll at B000 + 2c, colour at B001 + 2c (low three
//              bits; a change of them marks the whole column dirty)
//   B040-B05F  sprite registers, slots 0..7, four bytes each
//   B808       write: NMI enable latch (not stored; a read gives the memory byte)
//   E000       read: input byte 0
//   E002       read: input byte 1
//   E004       read: input byte 2
//   F100-F108  input latch bytes, one key each, shared with the user-interface thread
//   everything else from 4000 up: plain memory
// Only E000, E002 and E004 are decoded on reads: their neighbours read as RAM.
inline int JuxlowBoard::readByte(int address) {
    // ROM and RAM below the inputs: nearly every read, the opcode fetches among them.
    if (address < kInput0) [[likely]]
        return memory[address];
    switch (address) {
    case kInput0:
    case kInput1:
    case kInput2: return inputByte(address);
    default:
        if (juxlow::isLatch(address)) return readLatch(address);
        return memory[address];
    }
}

inline void JuxlowBoard::writeByte(int address, int value) {
    const auto byte = static_cast<uint8_t>(value);
    if (address < kRomEnd) return;  // program ROM
    if (address >= kTileRam && address < kTileRamEnd) {
        // Every tile write is marked, changed or not.
        dirtyList.markDirty(address - kTileRam);
        memory[address] = byte;
        return;
    }
    if (address >= kColumnRegisters && address <= kColumnRegistersLast) {
        // A colour byte whose low three bits change marks its whole column; scroll
        // values are read every frame and mark nothing.
        const bool colourByte = (address & 1) != 0;
        if (colourByte && (byte & 0x07) != (memory[address] & 0x07)) {
            markColumnDirty((address - kColumnRegisters) / 2);
        }
        memory[address] = byte;
        return;
    }
    if (address == kInterruptEnable) {
        irqEnable = byte;
        return;
    }
    if (juxlow::isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
}

}  // namespace zoop
