// Register operands by their opcode code (bits 2..0 or 5..3 of an opcode):
// 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, 6 (HL), 7 A. Used by the instruction switches with
// constant codes, so every access compiles to a plain field access. Machine is Z80 or a
// final board class, whose own readByte and writeByte serve (HL).
#pragma once

#include "core/z80.h"

namespace zoop::regs {

template <int code, class Machine>
inline int get8(Machine& z) {
    if constexpr (code == 0) return z.regB;
    else if constexpr (code == 1) return z.regC;
    else if constexpr (code == 2) return z.regDE >> 8;
    else if constexpr (code == 3) return z.regDE & 0xFF;
    else if constexpr (code == 4) return z.regHL >> 8;
    else if constexpr (code == 5) return z.regHL & 0xFF;
    else if constexpr (code == 6) return z.readByte(z.regHL);
    else return z.regA;
}

template <int code, class Machine>
inline void set8(Machine& z, int v) {
    if constexpr (code == 0) z.regB = v;
    else if constexpr (code == 1) z.regC = v;
    else if constexpr (code == 2) z.regDE = (v << 8) | (z.regDE & 0xFF);
    else if constexpr (code == 3) z.regDE = (z.regDE & 0xFF00) | v;
    else if constexpr (code == 4) z.regHL = (v << 8) | (z.regHL & 0xFF);
    else if constexpr (code == 5) z.regHL = (z.regHL & 0xFF00) | v;
    else if constexpr (code == 6) z.writeByte(z.regHL, v);
    else z.regA = v;
}

// Register by a code known only at run time (CB and ED groups, the indexed bit copy).
template <class Machine>
inline int get8(Machine& z, int code) {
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

template <class Machine>
inline void set8(Machine& z, int code, int v) {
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

// Condition codes of JP cc, JR cc, CALL cc and RET cc: NZ, Z, NC, C, PO, PE, P, M.
template <int cc>
inline bool condition(const Z80& z) {
    if constexpr (cc == 0) return !z.flagZ;
    else if constexpr (cc == 1) return z.flagZ;
    else if constexpr (cc == 2) return !z.flagC;
    else if constexpr (cc == 3) return z.flagC;
    else if constexpr (cc == 4) return !z.flagPV;
    else if constexpr (cc == 5) return z.flagPV;
    else if constexpr (cc == 6) return !z.flagS;
    else return z.flagS;
}

}  // namespace zoop::regs
