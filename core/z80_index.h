// DD- and FD-prefixed instructions on the working index register indexReg (IX or IY,
// copied in and out by the run loop), with the undocumented forms on its halves and the
// DD CB / FD CB group with its register copies.
//
// The rows name the DD forms (IX, IXh, IXl); under FD the same rows are the IY forms.
// A byte with no index form leaves the prefix as a 4 T-state NOP (the default row).
#pragma once

#include "core/z80.h"
#include "core/z80_regs.h"

namespace zoop {

template <class Board>
int Z80::executeIndexed() {
    Board& bus = self<Board>();
    ++refreshCount;
    const int op = fetch8<Board>();
    if (static_cast<unsigned>(op) > 0xFF) return 0;

    // (IX+d): the signed displacement is the next byte.
    auto displaced = [this]() {
        return (indexReg + static_cast<int8_t>(fetch8<Board>())) & 0xFFFF;
    };
    auto incrementAt = [this, &bus](int address) {
        bus.writeByte(address, inc8(bus.readByte(address)));
    };
    auto decrementAt = [this, &bus](int address) {
        bus.writeByte(address, dec8(bus.readByte(address)));
    };
    // LD (IX+d),n: the displacement byte comes before the immediate byte.
    auto storeImmediate = [this, &bus, &displaced]() {
        int address = displaced();
        bus.writeByte(address, fetch8<Board>());
    };

    switch (op) {
    // clang-format off
    case 0x09: indexReg = add16(indexReg, getBC()); return 15;          // ADD IX,BC
    case 0x19: indexReg = add16(indexReg, regDE); return 15;            // ADD IX,DE
    case 0x21: indexReg = fetch16<Board>(); return 14;                  // LD IX,nn
    case 0x22: write16<Board>(fetch16<Board>(), indexReg); return 20;   // LD (nn),IX
    case 0x23: indexReg = (indexReg + 1) & 0xFFFF; return 10;           // INC IX
    case 0x24: setIndexHigh(inc8(indexHigh())); return 8;               // INC IXh
    case 0x25: setIndexHigh(dec8(indexHigh())); return 8;               // DEC IXh
    case 0x26: setIndexHigh(fetch8<Board>()); return 11;                // LD IXh,n
    case 0x29: indexReg = add16(indexReg, indexReg); return 15;         // ADD IX,IX
    case 0x2A: indexReg = read16<Board>(fetch16<Board>()); return 20;   // LD IX,(nn)
    case 0x2B: indexReg = (indexReg - 1) & 0xFFFF; return 10;           // DEC IX
    case 0x2C: setIndexLow(inc8(indexLow())); return 8;                 // INC IXl
    case 0x2D: setIndexLow(dec8(indexLow())); return 8;                 // DEC IXl
    case 0x2E: setIndexLow(fetch8<Board>()); return 11;                 // LD IXl,n
    case 0x34: incrementAt(displaced()); return 23;              // INC (IX+d)
    case 0x35: decrementAt(displaced()); return 23;              // DEC (IX+d)
    case 0x36: storeImmediate(); return 19;                             // LD (IX+d),n
    case 0x39: indexReg = add16(indexReg, regSP); return 15;            // ADD IX,SP
    case 0x44: regB = indexHigh(); return 8;                            // LD B,IXh
    case 0x45: regB = indexLow(); return 8;                             // LD B,IXl
    case 0x46: regB = bus.readByte(displaced()); return 19;             // LD B,(IX+d)
    case 0x4C: regC = indexHigh(); return 8;                            // LD C,IXh
    case 0x4D: regC = indexLow(); return 8;                             // LD C,IXl
    case 0x4E: regC = bus.readByte(displaced()); return 19;             // LD C,(IX+d)
    case 0x54: setD(indexHigh()); return 8;                             // LD D,IXh
    case 0x55: setD(indexLow()); return 8;                              // LD D,IXl
    case 0x56: setD(bus.readByte(displaced())); return 19;              // LD D,(IX+d)
    case 0x5C: setE(indexHigh()); return 8;                             // LD E,IXh
    case 0x5D: setE(indexLow()); return 8;                              // LD E,IXl
    case 0x5E: setE(bus.readByte(displaced())); return 19;              // LD E,(IX+d)
    case 0x60: setIndexHigh(regB); return 8;                            // LD IXh,B
    case 0x61: setIndexHigh(regC); return 8;                            // LD IXh,C
    case 0x62: setIndexHigh(getD()); return 8;                          // LD IXh,D
    case 0x63: setIndexHigh(getE()); return 8;                          // LD IXh,E
    case 0x64: return 8;                                                // LD IXh,IXh
    case 0x65: setIndexHigh(indexLow()); return 8;                      // LD IXh,IXl
    case 0x66: setH(bus.readByte(displaced())); return 19;              // LD H,(IX+d)
    case 0x67: setIndexHigh(regA); return 8;                            // LD IXh,A
    case 0x68: setIndexLow(regB); return 8;                             // LD IXl,B
    case 0x69: setIndexLow(regC); return 8;                             // LD IXl,C
    case 0x6A: setIndexLow(getD()); return 8;                           // LD IXl,D
    case 0x6B: setIndexLow(getE()); return 8;                           // LD IXl,E
    case 0x6C: setIndexLow(indexHigh()); return 8;                      // LD IXl,IXh
    case 0x6D: return 8;                                                // LD IXl,IXl
    case 0x6E: setL(bus.readByte(displaced())); return 19;              // LD L,(IX+d)
    case 0x6F: setIndexLow(regA); return 8;                             // LD IXl,A
    case 0x70: bus.writeByte(displaced(), regB); return 19;             // LD (IX+d),B
    case 0x71: bus.writeByte(displaced(), regC); return 19;             // LD (IX+d),C
    case 0x72: bus.writeByte(displaced(), getD()); return 19;           // LD (IX+d),D
    case 0x73: bus.writeByte(displaced(), getE()); return 19;           // LD (IX+d),E
    case 0x74: bus.writeByte(displaced(), getH()); return 19;           // LD (IX+d),H
    case 0x75: bus.writeByte(displaced(), getL()); return 19;           // LD (IX+d),L
    case 0x77: bus.writeByte(displaced(), regA); return 19;             // LD (IX+d),A
    case 0x7C: regA = indexHigh(); return 8;                            // LD A,IXh
    case 0x7D: regA = indexLow(); return 8;                             // LD A,IXl
    case 0x7E: regA = bus.readByte(displaced()); return 19;             // LD A,(IX+d)
    case 0x84: aluAdd(indexHigh()); return 8;                           // ADD A,IXh
    case 0x85: aluAdd(indexLow()); return 8;                            // ADD A,IXl
    case 0x86: aluAdd(bus.readByte(displaced())); return 19;            // ADD A,(IX+d)
    case 0x8C: aluAdc(indexHigh()); return 8;                           // ADC A,IXh
    case 0x8D: aluAdc(indexLow()); return 8;                            // ADC A,IXl
    case 0x8E: aluAdc(bus.readByte(displaced())); return 19;            // ADC A,(IX+d)
    case 0x94: aluSub(indexHigh()); return 8;                           // SUB IXh
    case 0x95: aluSub(indexLow()); return 8;                            // SUB IXl
    case 0x96: aluSub(bus.readByte(displaced())); return 19;            // SUB (IX+d)
    case 0x9C: aluSbc(indexHigh()); return 8;                           // SBC A,IXh
    case 0x9D: aluSbc(indexLow()); return 8;                            // SBC A,IXl
    case 0x9E: aluSbc(bus.readByte(displaced())); return 19;            // SBC A,(IX+d)
    case 0xA4: aluAnd(indexHigh()); return 8;                           // AND IXh
    case 0xA5: aluAnd(indexLow()); return 8;                            // AND IXl
    case 0xA6: aluAnd(bus.readByte(displaced())); return 19;            // AND (IX+d)
    case 0xAC: aluXor(indexHigh()); return 8;                           // XOR IXh
    case 0xAD: aluXor(indexLow()); return 8;                            // XOR IXl
    case 0xAE: aluXor(bus.readByte(displaced())); return 19;            // XOR (IX+d)
    case 0xB4: aluOr(indexHigh()); return 8;                            // OR IXh
    case 0xB5: aluOr(indexLow()); return 8;                             // OR IXl
    case 0xB6: aluOr(bus.readByte(displaced())); return 19;             // OR (IX+d)
    case 0xBC: aluCp(indexHigh()); return 8;                            // CP IXh
    case 0xBD: aluCp(indexLow()); return 8;                             // CP IXl
    case 0xBE: aluCp(bus.readByte(displaced())); return 19;             // CP (IX+d)
    case 0xCB: return executeIndexedBit<Board>(displaced());            // DD CB d op
    case 0xE1: indexReg = pop16<Board>(); return 14;                    // POP IX
    case 0xE3: indexReg = exchangeTop<Board>(indexReg); return 23;      // EX (SP),IX
    case 0xE5: push16<Board>(indexReg); return 15;                      // PUSH IX
    case 0xE9: regPC = indexReg; return 8;                              // JP (IX)
    case 0xF9: regSP = indexReg; return 10;                             // LD SP,IX
    // clang-format on
    default:
        // No index form: the prefix was a 4 T-state NOP, and the byte runs as an
        // ordinary instruction on the next pass of the loop.
        regPC = (regPC - 1) & 0xFFFF;
        --refreshCount;
        return 4;
    }
}

// DD CB d op: neither of the last two fetches is a refresh cycle. BIT takes 20 T-states,
// the others 23 and copy their result into the register of bits 2..0 of op (the real H
// and L, not the index halves) unless those bits are 6.
template <class Board>
int Z80::executeIndexedBit(int address) {
    const int op = fetch8<Board>();
    const int v = self<Board>().readByte(address);
    const int kind = (op >> 3) & 7;
    int result;
    switch ((op >> 6) & 3) {
    case 0: result = rotateShift(kind, v); break;
    case 1: testBit(1 << kind, v); return 20;
    case 2: result = clearBits(1 << kind, v); break;
    default: result = setBits(1 << kind, v); break;
    }
    self<Board>().writeByte(address, result);
    const int copy = op & 7;
    if (copy != 6) regs::set8(self<Board>(), copy, result);
    return 23;
}

}  // namespace zoop
