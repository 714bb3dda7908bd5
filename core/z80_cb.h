// CB-prefixed instructions: rotates and shifts, BIT, RES and SET on B, C, D, E, H, L,
// (HL) and A.
#pragma once

#include "core/z80.h"
#include "core/z80_regs.h"

namespace zoop {

template <class Board>
int Z80::executeCB() {
    Board& bus = self<Board>();
    ++refreshCount;  // the second opcode fetch is a refresh cycle too
    const int op = fetch8<Board>();
    if (static_cast<unsigned>(op) > 0xFF) return 0;

    const int operand = op & 7;
    const int kind = (op >> 3) & 7;  // which rotate or shift, or the bit number
    const bool memoryOperand = operand == 6;
    const int v = regs::get8(bus, operand);  // (HL): one read
    int result;
    switch (op >> 6) {
    case 0: result = rotateShift(kind, v); break;
    case 1: testBit(1 << kind, v); return memoryOperand ? 12 : 8;
    case 2: result = clearBits(1 << kind, v); break;
    default: result = setBits(1 << kind, v); break;
    }
    regs::set8(bus, operand, result);  // (HL): one write
    return memoryOperand ? 15 : 8;
}

}  // namespace zoop
