// The Trovel board: memory map, the two latches, the interrupt hook and the ROM set.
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

constexpr bool isLatch(int address) {
    return address == TrovelBoard::kLatch0 || address == TrovelBoard::kLatch1;
}

}  // namespace

TrovelBoard::TrovelBoard() : ArcadeMachine(kClockMHz, kFullKeyLayout) {
    addBindings(kKeyBindings, /*pressSets=*/false);
    writeLatch(kLatch0, 0xFF);
    writeLatch(kLatch1, 0xFF);
    renderDivisor = kRenderDivisor;
    irqEnable = 0;
    tileBank = 0;
}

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
int TrovelBoard::readByte(int address) {
    if (address >= kInput0 && address < kDeviceEnd) return readLatch(kLatch0);
    if (address >= kInput1 && address < kInput0) {
        return (readLatch(kLatch0) & kInput1FromLatch0) | readLatch(kLatch1) | kInput1AlwaysHigh;
    }
    if (address >= kSwitches1 && address < kInput1) return kSwitches1Value;
    if (address >= kSwitches0 && address < kSwitches1) return kSwitches0Value;
    if (isLatch(address)) return readLatch(address);
    return memory[address];
}

void TrovelBoard::writeByte(int address, int value) {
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
    if (isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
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
