// The Quarble board: memory map, port 0, the interrupt hook and the ROM set.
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

constexpr bool isLatch(int address) {
    return address == QuarbleBoard::kLatch0 || address == QuarbleBoard::kLatch1;
}

}  // namespace

QuarbleBoard::QuarbleBoard() : ArcadeMachine(kClockMHz, kArrowDigitLayout) {
    addBindings(kKeyBindings, /*pressSets=*/false);
    writeLatch(kLatch0, 0xFF);
    writeLatch(kLatch1, 0xFF);
    renderDivisor = kRenderDivisor;
}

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
int QuarbleBoard::readByte(int address) {
    switch (address) {
    case kInput0: return readLatch(kLatch0) | kInputAlwaysHigh;
    case kInput1: return readLatch(kLatch1) | kInputAlwaysHigh;
    case kSwitches: return kSwitchesValue;
    case kLatch0:
    case kLatch1: return readLatch(address);
    default: return memory[address];
    }
}

void QuarbleBoard::writeByte(int address, int value) {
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
    if (isLatch(address)) {
        writeLatch(address, byte);
        return;
    }
    memory[address] = byte;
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
    return complete;
}

}  // namespace zoop
