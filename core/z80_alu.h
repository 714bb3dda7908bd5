// Flag rules of the Z80, shared by every instruction group. Included by z80.h so that
// the instruction switches compile each rule in place. Every rule writes the flag bytes
// it affects directly; F is never built here.
#pragma once

#include "core/z80.h"

namespace zoop {

// Bits 5 and 3 of F copy bits 5 and 3 of a value the instruction chooses: most often
// its result, for some the operand or the high byte of a 16-bit result.
inline void Z80::setYX(int v) {
    flagY = static_cast<uint8_t>((v >> 5) & 1);
    flagX = static_cast<uint8_t>((v >> 3) & 1);
}

inline void Z80::setSZYX(int r8) {
    flagS = static_cast<uint8_t>((r8 >> 7) & 1);
    flagZ = static_cast<uint8_t>(r8 == 0);
    setYX(r8);
}

// S, Z, Y and X of a 16-bit result: S, Y and X from its high byte, Z from all 16 bits.
inline void Z80::setSZYX16(int r16) {
    flagS = static_cast<uint8_t>((r16 >> 15) & 1);
    flagZ = static_cast<uint8_t>(r16 == 0);
    setYX(r16 >> 8);
}

// The flags of a logical result: S, Z, Y, X from it, P/V its parity, H and N clear.
inline void Z80::setLogicFlags(int r8) {
    setSZYX(r8);
    flagH = 0;
    flagN = 0;
    flagPV = parityTable[r8 & 0xFF];
}

// RLCA, RRCA, RLA and RRA: C takes the bit shifted out, H and N clear, Y and X come
// from the new A; S, Z and P/V keep their values.
inline void Z80::setRotateAFlags(int out) {
    flagC = static_cast<uint8_t>(out);
    flagH = 0;
    flagN = 0;
    setYX(regA);
}

// The four accumulator rotates: RLCA and RRCA rotate A by itself, RLA and RRA through C.
inline void Z80::rlca() {
    int out = (regA >> 7) & 1;
    regA = ((regA << 1) | out) & 0xFF;
    setRotateAFlags(out);
}

inline void Z80::rrca() {
    int out = regA & 1;
    regA = (regA >> 1) | (out << 7);
    setRotateAFlags(out);
}

inline void Z80::rla() {
    int out = (regA >> 7) & 1;
    regA = ((regA << 1) | flagC) & 0xFF;
    setRotateAFlags(out);
}

inline void Z80::rra() {
    int out = regA & 1;
    regA = (regA >> 1) | (flagC << 7);
    setRotateAFlags(out);
}

// CPL: A inverted, H and N set, Y and X from the new A.
inline void Z80::cpl() {
    regA ^= 0xFF;
    flagH = flagN = 1;
    setYX(regA);
}

// SCF: C set, H and N clear, Y and X from A.
inline void Z80::scf() {
    flagC = 1;
    flagH = flagN = 0;
    setYX(regA);
}

// CCF: H takes the old carry, C is inverted, N clear, Y and X from A.
inline void Z80::ccf() {
    flagH = flagC;
    flagC = static_cast<uint8_t>(flagC ^ 1);
    flagN = 0;
    setYX(regA);
}

// A + v + carry into A, with the flags of ADD and ADC.
inline void Z80::addToA(int v, int carry) {
    int r = regA + v + carry;
    flagH = static_cast<uint8_t>(((regA & 0x0F) + (v & 0x0F) + carry) > 0x0F);
    flagPV = static_cast<uint8_t>((((regA ^ ~v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>((r >> 8) & 1);
    flagN = 0;
    regA = r & 0xFF;
    setSZYX(regA);
}

// A - v - carry, leaving A as it is: sets S, Z, H, P/V, N and C of SUB, SBC and CP and
// returns the 8-bit difference. Y and X are the caller's.
inline int Z80::subtractFromA(int v, int carry) {
    int r = regA - v - carry;
    int r8 = r & 0xFF;
    flagH = static_cast<uint8_t>(((regA & 0x0F) - (v & 0x0F) - carry) < 0);
    flagPV = static_cast<uint8_t>((((regA ^ v) & (regA ^ r)) >> 7) & 1);
    flagC = static_cast<uint8_t>(r < 0);
    flagN = 1;
    flagS = static_cast<uint8_t>((r8 >> 7) & 1);
    flagZ = static_cast<uint8_t>(r8 == 0);
    return r8;
}

inline void Z80::aluAdd(int v) { addToA(v, 0); }

inline void Z80::aluAdc(int v) { addToA(v, flagC); }

inline void Z80::aluSub(int v) {
    regA = subtractFromA(v, 0);
    setYX(regA);
}

inline void Z80::aluSbc(int v) {
    regA = subtractFromA(v, flagC);
    setYX(regA);
}

// CP takes bits 5 and 3 from the operand, not from the difference.
inline void Z80::aluCp(int v) {
    subtractFromA(v, 0);
    setYX(v);
}

inline void Z80::aluAnd(int v) {
    regA &= v;
    setLogicFlags(regA);
    flagH = 1;
    flagC = 0;
}

inline void Z80::aluOr(int v) {
    regA |= v;
    setLogicFlags(regA);
    flagC = 0;
}

inline void Z80::aluXor(int v) {
    regA ^= v;
    setLogicFlags(regA);
    flagC = 0;
}

inline void Z80::testBit(int mask, int v) {
    int tested = v & mask;
    flagZ = static_cast<uint8_t>(tested == 0);
    flagPV = flagZ;
    flagS = static_cast<uint8_t>((tested >> 7) & 1);
    flagH = 1;
    flagN = 0;
    setYX(v);  // from the tested value itself, memory forms included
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

// The rotate or shift that bits 5..3 of a CB opcode select: 0 RLC, 1 RRC, 2 RL, 3 RR,
// 4 SLA, 5 SRA, 6 SLL, 7 SRL.
inline int Z80::rotateShift(int kind, int v) {
    v &= 0xFF;
    int r;
    int out;
    // clang-format off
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
    // clang-format on
    flagC = static_cast<uint8_t>(out);
    setLogicFlags(r);
    return r;
}

inline int Z80::add16(int x, int y) {
    int r = x + y;
    flagH = static_cast<uint8_t>(((x & 0x0FFF) + (y & 0x0FFF)) > 0x0FFF);
    flagN = 0;
    flagC = static_cast<uint8_t>((r >> 16) & 1);
    setYX(r >> 8);  // from the high byte
    return r & 0xFFFF;
}

inline void Z80::adcHL(int y) {
    int c = flagC;
    int x = regHL;
    int r = x + y + c;
    int r16 = r & 0xFFFF;
    setSZYX16(r16);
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
    setSZYX16(r16);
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
