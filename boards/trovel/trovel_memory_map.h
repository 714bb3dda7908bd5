// The Trovel board's memory map: readByte and writeByte, defined here so that the loop
// compiled for the board's own class (runAs) decodes every access in place, without a
// call. trovel_board.h includes this file at its end.
#pragma once

#include "boards/trovel/trovel_board.h"

namespace zoop {

namespace trovel {

constexpr bool isLatch(int address) {
    return address == TrovelBoard::kLatch0 || address == TrovelBoard::kLatch1;
}

}  // namespace trovel

// Memory map:
//   0000-7FFF  program ROM (eight 4 KB files); writes ignored
//   8000-83FF  tile-code RAM, one byte per video cell; a change marks the cell dirty
//   8400-87FF  colour RAM, same cell order (low five bits); a change marks the cell dirty
//   8800-8FEF  work RAM
//   8FF0-8FFF  sprite attribute and colour bytes, slots 0..7
//   9000-901F  write: sound registers, low four bits stored
//   9020-902F  write: sprite X and Y registers, slots 0..7
//   9000-903F  read: setting switches, 0xFF
//   9040       write: interrupt-enable latch (not stored)
//   9047       write: tile-bank latch (not stored)
//   9040-907F  read: setting switches, 0xA0
//   9080-90BF  read: (latch F100 & 0x0F) | latch F101 | 0x10
//   90C0-90FF  read: latch F100
//   A000-BFFF  plain memory that receives the file "ic105" at load
//   F100-F101  input latch bytes, shared with the user-interface thread
//   everything else from 8000 up: plain memory
// Every read of 9000-90FF is answered by the table above, so the other bytes written
// there are stored but never read back.
inline int TrovelBoard::readByte(int address) {
    // ROM and RAM below the setting switches: nearly every read, the opcode fetches
    // among them.
    if (address < kSwitches0) [[likely]]
        return memory[address];
    if (address >= kInput0 && address < kDeviceEnd) return readLatch(kLatch0);
    if (address >= kInput1 && address < kInput0) {
        return (readLatch(kLatch0) & kInput1FromLatch0) | readLatch(kLatch1) | kInput1AlwaysHigh;
    }
    if (address >= kSwitches1 && address < kInput1) return kSwitches1Value;
    if (address >= kSwitches0 && address < kSwitches1) return kSwitches0Value;
    if (trovel::isLatch(address)) return readLatch(address);
    return memory[address];
}

inline void TrovelBoard::writeByte(int address, int value) {
    const auto byte = static_cast<uint8_t>(value);
    if (address < kRomEnd) return;  // program ROM
    if (address < kWorkRam) {
        // Tile-code and colour RAM: a cell is marked whenever either byte changes.
        if (memory[address] != byte) dirtyList.markDirty((address - kTileRam) % kVideoCells);
        memory[address] = byte;
        return;
    }
    if (address == kInterruptEnable) {
        irqEnable = byte;
        return;
    }
    if (address == kTileBankLatch) {
        tileBank = byte != 0 ? 1 : 0;
        return;
    }
    if (address >= kSoundFirst && address <= kSoundLast) {
        memory[address] = byte & kSoundBitsMask;
        return;
    }
    if (trovel::isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
}

}  // namespace zoop
