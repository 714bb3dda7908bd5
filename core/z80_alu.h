// Flag rules of the Z80, shared by every instruction group. Included by z80.h so that
// the instruction switches compile each rule in place. Every rule writes the flag bytes
// it affects directly; F is never built here.
#pragma once

#include "core/z80.h"

namespace zoop {

inline void Z80::setSZYX(int r8) {
    flagS = static_cast<uint8_t>((r8 >> 7) & 1);
    flagZ = static_cast<uint8_t>(r8 == 0);
    flagY = static_cast<uint8_t>((r8 >> 5) & 1);
    flagX = static_cast<uint8_t>((r8 >> 3) & 1);
}

inline void Z80::aluAdd(int v) {
    int r = regA + v;
    flagH = static_cast<uint8_t>(((regA & 0x0F) + (v & 0x0F)) > 0x0F);
    flagPV = static_cast<uint8_t>((((regA ^ ~v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>((r >> 8) & 1);
    flagN = 0;
    regA = r & 0xFF;
    setSZYX(regA);
}

inline void Z80::aluAdc(int v) {
    int c = flagC;
    int r = regA + v + c;
    flagH = static_cast<uint8_t>(((regA & 0x0F) + (v & 0x0F) + c) > 0x0F);
    flagPV = static_cast<uint8_t>((((regA ^ ~v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>((r >> 8) & 1);
    flagN = 0;
    regA = r & 0xFF;
    setSZYX(regA);
}

inline void Z80::aluSub(int v) {
    int r = regA - v;
    flagH = static_cast<uint8_t>(((regA & 0x0F) - (v & 0x0F)) < 0);
    flagPV = static_cast<uint8_t>((((regA ^ v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>(r < 0);
    flagN = 1;
    regA = r & 0xFF;
    setSZYX(regA);
}

inline void Z80::aluSbc(int v) {
    int c = flagC;
    int r = regA - v - c;
    flagH = static_cast<uint8_t>(((regA & 0x0F) - (v & 0x0F) - c) < 0);
    flagPV = static_cast<uint8_t>((((regA ^ v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>(r < 0);
    flagN = 1;
    regA = r & 0xFF;
    setSZYX(regA);
}

inline void Z80::aluCp(int v) {
    int r = regA - v;
    flagH = static_cast<uint8_t>(((regA & 0x0F) - (v & 0x0F)) < 0);
    flagPV = static_cast<uint8_t>((((regA ^ v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>(r < 0);
    flagN = 1;
    flagS = static_cast<uint8_t>((r >> 7) & 1);
    flagZ = static_cast<uint8_t>((r & 0xFF) == 0);
    // CP takes bits 5 and 3 from the operand, not from the difference.
    flagY = static_cast<uint8_t>((v >> 5) & 1);
    flagX = static_cast<uint8_t>((v >> 3) & 1);
}

inline void Z80::aluAnd(int v) {
    regA &= v;
    setSZYX(regA);
    flagH = 1;
    flagPV = parityTable[regA & 0xFF];
    flagN = 0;
    flagC = 0;
}

inline void Z80::aluOr(int v) {
    regA |= v;
    setSZYX(regA);
    flagH = 0;
    flagPV = parityTable[regA & 0xFF];
    flagN = 0;
    flagC = 0;
}

inline void Z80::aluXor(int v) {
    regA ^= v;
    setSZYX(regA);
    flagH = 0;
    flagPV = parityTable[regA & 0xFF];
    flagN = 0;
    flagC = 0;
}

inline void Z80::testBit(int mask, int v) {
    int tested = v & mask;
    flagZ = static_cast<uint8_t>(tested == 0);
    flagPV = flagZ;
    flagS = static_cast<uint8_t>((tested >> 7) & 1);
    flagH = 1;
    flagN = 0;
    // Bits 5 and 3 come from the tested value itself, memory forms included.
    flagY = static_cast<uint8_t>((v >> 5) & 1);
    flagX = static_cast<uint8_t>((v >> 3) & 1);
}

inline int Z80::inc8(int v) {
    int r = (v + 1) & 0xFF;
    setSZYX(r);
    flagH = static_cast<uint8_t>((v & 0x0F) == 0x0F);
    flagPV = static_cast<uint8_t>(v == 0x7F);
    flagN = 0;
    return r;
}

inline int Z80::dec8(int v) {
    int r = (v - 1) & 0xFF;
    setSZYX(r);
    flagH = static_cast<uint8_t>((v & 0x0F) == 0);
    flagPV = static_cast<uint8_t>(v == 0x80);
    flagN = 1;
    return r;
}

// kind: 0 RLC, 1 RRC, 2 RL, 3 RR, 4 SLA, 5 SRA, 6 SLL, 7 SRL.
inline int Z80::rotateShift(int kind, int v) {
    v &= 0xFF;
    int r;
    int out;
    switch (kind & 7) {
    case 0: out = v >> 7; r = ((v << 1) | out) & 0xFF; break;
    case 1: out = v & 1;  r = (v >> 1) | (out << 7); break;
    case 2: out = v >> 7; r = ((v << 1) | flagC) & 0xFF; break;
    case 3: out = v & 1;  r = (v >> 1) | (flagC << 7); break;
    case 4: out = v >> 7; r = (v << 1) & 0xFF; break;
    case 5: out = v & 1;  r = (v >> 1) | (v & 0x80); break;
    case 6: out = v >> 7; r = ((v << 1) | 1) & 0xFF; break;
    default: out = v & 1; r = v >> 1; break;
    }
    flagC = static_cast<uint8_t>(out);
    flagH = 0;
    flagN = 0;
    flagPV = parityTable[r];
    setSZYX(r);
    return r;
}

inline int Z80::add16(int x, int y) {
    int r = x + y;
    flagH = static_cast<uint8_t>(((x & 0x0FFF) + (y & 0x0FFF)) > 0x0FFF);
    flagN = 0;
    flagC = static_cast<uint8_t>((r >> 16) & 1);
    flagY = static_cast<uint8_t>((r >> 13) & 1);
    flagX = static_cast<uint8_t>((r >> 11) & 1);
    return r & 0xFFFF;
}

inline void Z80::adcHL(int y) {
    int c = flagC;
    int x = regHL;
    int r = x + y + c;
    int r16 = r & 0xFFFF;
    flagS = static_cast<uint8_t>((r16 >> 15) & 1);
    flagZ = static_cast<uint8_t>(r16 == 0);
    flagY = static_cast<uint8_t>((r16 >> 13) & 1);
    flagX = static_cast<uint8_t>((r16 >> 11) & 1);
    flagH = static_cast<uint8_t>(((x & 0x0FFF) + (y & 0x0FFF) + c) > 0x0FFF);
    flagPV = static_cast<uint8_t>((((x ^ ~y) & (x ^ r)) >> 15) & 1);
    flagN = 0;
    flagC = static_cast<uint8_t>((r >> 16) & 1);
    regHL = r16;
}

inline void Z80::sbcHL(int y) {
    int c = flagC;
    int x = regHL;
    int r = x - y - c;
    int r16 = r & 0xFFFF;
    flagS = static_cast<uint8_t>((r16 >> 15) & 1);
    flagZ = static_cast<uint8_t>(r16 == 0);
    flagY = static_cast<uint8_t>((r16 >> 13) & 1);
    flagX = static_cast<uint8_t>((r16 >> 11) & 1);
    flagH = static_cast<uint8_t>(((x & 0x0FFF) - (y & 0x0FFF) - c) < 0);
    flagPV = static_cast<uint8_t>((((x ^ y) & (x ^ r)) >> 15) & 1);
    flagN = 1;
    flagC = static_cast<uint8_t>(r < 0);
    regHL = r16;
}

inline void Z80::daa() {
    int correction = (flagH || (regA & 0x0F) > 9) ? 0x06 : 0;
    bool carry = flagC || regA > 0x99;
    if (carry) correction |= 0x60;
    int n = flagN;
    if (n) {
        aluSub(correction);
    } else {
        aluAdd(correction);
    }
    flagN = static_cast<uint8_t>(n);
    flagC = static_cast<uint8_t>(carry);
    flagPV = parityTable[regA];
}

}  // namespace zoop
