// Register operands by a code known only at run time (bits 2..0 or 5..3 of an opcode):
// 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, 6 (HL), 7 A. The CB and ED groups and the indexed bit
// copy decode their operand with these. Board is Z80 or a final board class, whose own
// readByte and writeByte serve (HL).
#pragma once

#include "core/z80.h"

namespace zoop::regs {

template <class Board>
inline int get8(Board& z, int code) {
    switch (code & 7) {
    case 0: return z.regB;
    case 1: return z.regC;
    case 2: return z.regDE >> 8;
    case 3: return z.regDE & 0xFF;
    case 4: return z.regHL >> 8;
    case 5: return z.regHL & 0xFF;
    case 6: return z.readByte(z.regHL);
    default: return z.regA;
    }
}

template <class Board>
inline void set8(Board& z, int code, int v) {
    switch (code & 7) {
    case 0: z.regB = v; break;
    case 1: z.regC = v; break;
    case 2: z.regDE = (v << 8) | (z.regDE & 0xFF); break;
    case 3: z.regDE = (z.regDE & 0xFF00) | v; break;
    case 4: z.regHL = (v << 8) | (z.regHL & 0xFF); break;
    case 5: z.regHL = (z.regHL & 0xFF00) | v; break;
    case 6: z.writeByte(z.regHL, v); break;
    default: z.regA = v; break;
    }
}

}  // namespace zoop::regs
