// The Juxlow board: the three input bytes, the interrupt hook and the ROM set.
// The memory map is in juxlow_memory_map.h.
#include "boards/juxlow/juxlow_board.h"

namespace zoop {

namespace {

// Keys of the board, in the order they are bound. Every key is active high on its own
// latch byte: a press sets bit 0, a release clears it.
constexpr int kLatchBit = 0x01;
// clang-format off
constexpr std::array<ArcadeMachine::KeyBinding, 9> kKeyBindings{{
    // key          latch                     mask
    {kKeyRight,     JuxlowBoard::kLatchRight,  kLatchBit},
    {kKeyLeft,      JuxlowBoard::kLatchLeft,   kLatchBit},
    {kKeyUp,        JuxlowBoard::kLatchUp,     kLatchBit},
    {kKeyDown,      JuxlowBoard::kLatchDown,   kLatchBit},
    {kKeyOne,       JuxlowBoard::kLatchOne,    kLatchBit},
    {digitKey(2),   JuxlowBoard::kLatchTwo,    kLatchBit},
    {kKeyThree,     JuxlowBoard::kLatchThree,  kLatchBit},
    {digitKey(4),   JuxlowBoard::kLatchFour,   kLatchBit},
    {digitKey(5),   JuxlowBoard::kLatchFive,   kLatchBit},
}};
// clang-format on

// Bits 0 and 1 of a byte exchanged.
constexpr uint8_t exchangeLowBits(uint8_t byte) {
    return static_cast<uint8_t>((byte & 0xFC) | ((byte & 0x01) << 1) | ((byte >> 1) & 0x01));
}

}  // namespace

JuxlowBoard::JuxlowBoard() : ArcadeMachine(kClockMHz, kArrowDigitLayout) {
    addBindings(kKeyBindings, /*pressSets=*/true);
    for (int latch = kLatchRight; latch <= kLatchFive; ++latch) writeLatch(latch, 0x00);
    renderDivisor = kRenderDivisor;
    irqEnable = 0;
}

// A column's 32 cells; a long list is first cut back to kColumnCut entries, so that
// the 32 always fit.
void JuxlowBoard::markColumnDirty(int column) {
    dirtyList.cutTo(kColumnCut);
    for (int row = 0; row < kVideoCells / kVideoColumns; ++row) {
        dirtyList.markDirty(row * kVideoColumns + column);
    }
}

// Called at the end of every 30000 T-state slice. While the latch is 0 nothing
// happens: no frame, no interrupt, and the call is not counted. Otherwise every slice
// end takes the non-maskable interrupt.
int JuxlowBoard::interruptCheck() { return endSliceNonMaskable(*this, irqEnable); }

bool JuxlowBoard::loadRoms() {
    const bool complete = loadRomTable(kRomTable);
    // "juxlow.606" holds its bytes with bits 0 and 1 exchanged; they are put back here.
    for (int address = kSwappedData; address < kSwappedDataEnd; ++address) {
        memory[address] = exchangeLowBits(memory[address]);
    }
    return complete;
}

// A held key reads 0 and a released one 1; bits no key drives read as constants.
//   bit     7    6     5     4      3  2    1  0
//   E000    '3'  '4'   Left  Right  1  '5'  1  Up
//   E002    '1'  '2'   Left  Right  1  1    0  0
//   E004    1    Down  1     Up     1  0    0  1
// Each key counts by bit 0 of its latch alone, so a program that stores some other
// value in a latch byte changes that key's bit and no other.
int JuxlowBoard::inputByte(int address) const {
    auto held = [this](int latch) { return readLatch(latch) & kLatchBit; };
    int pressed = 0;
    switch (address) {
    case kInput0:
        pressed = held(kLatchThree) << 7 | held(kLatchFour) << 6 | held(kLatchLeft) << 5 |
                  held(kLatchRight) << 4 | held(kLatchFive) << 2 | held(kLatchUp);
        break;
    case kInput1:
        pressed = held(kLatchOne) << 7 | held(kLatchTwo) << 6 | held(kLatchLeft) << 5 |
                  held(kLatchRight) << 4 | 0x03;  // bits 1 and 0 always read 0
        break;
    default:                                                           // kInput2
        pressed = held(kLatchDown) << 6 | held(kLatchUp) << 4 | 0x06;  // bits 2 and 1 read 0
        break;
    }
    return ~pressed & 0xFF;
}

}  // namespace zoop
