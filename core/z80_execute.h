// The unprefixed instruction set, as a template over the machine type Board: Z80 itself
// (its bus operations called virtually, as run() and step() do) or a final board class,
// whose own operations are then called directly (Z80::runAs<Board>()).
//
// execute() is one switch with a row per opcode, in opcode order, as the data sheet's
// table reads: the operation, its T-states, and the mnemonic. The conditional branches
// and the prefixes call the small helpers above it, which say how each one is timed.
#pragma once

#include <utility>

#include "core/z80.h"
#include "core/z80_cb.h"
#include "core/z80_ed.h"
#include "core/z80_index.h"

namespace zoop {

// JR, JR cc and DJNZ when taken: the signed displacement byte after the opcode is added
// to the address of the next instruction.
template <class Board>
inline void Z80::jumpRelative() {
    int d = static_cast<int8_t>(fetch8<Board>());
    regPC = (regPC + d) & 0xFFFF;
}

// JR cc: 12 T-states taken; 7 not, the displacement skipped unread.
template <class Board>
inline int Z80::jumpRelativeIf(bool taken) {
    if (taken) {
        jumpRelative<Board>();
        return 12;
    }
    regPC = (regPC + 1) & 0xFFFF;
    return 7;
}

// DJNZ: B counts down; 13 T-states taken, 8 when B reached 0.
template <class Board>
inline int Z80::decrementJumpIfNotZero() {
    regB = (regB - 1) & 0xFF;
    if (regB != 0) {
        jumpRelative<Board>();
        return 13;
    }
    regPC = (regPC + 1) & 0xFFFF;
    return 8;
}

// JP cc,nn: 10 T-states either way; untaken, the address is skipped unread.
template <class Board>
inline void Z80::jumpIf(bool taken) {
    if (taken) {
        regPC = fetch16<Board>();
    } else {
        regPC = (regPC + 2) & 0xFFFF;
    }
}

// CALL nn and CALL cc,nn: 17 T-states taken; 10 not, the address skipped unread.
template <class Board>
inline int Z80::callIf(bool taken) {
    if (taken) {
        int target = fetch16<Board>();
        push16<Board>(regPC);
        regPC = target;
        return 17;
    }
    regPC = (regPC + 2) & 0xFFFF;
    return 10;
}

// RET cc: 11 T-states taken, 5 not.
template <class Board>
inline int Z80::returnIf(bool taken) {
    if (taken) {
        regPC = pop16<Board>();
        return 11;
    }
    return 5;
}

// RST p: a call to the fixed address p.
template <class Board>
inline void Z80::restart(int target) {
    push16<Board>(regPC);
    regPC = target;
}

// DD and FD: the instruction works on indexReg, copied from IX or IY and back.
template <class Board>
inline int Z80::executeIndexedOn(int& index) {
    indexReg = index;
    int t = executeIndexed<Board>();
    index = indexReg;
    return t;
}

// One instruction: the refresh count, the opcode fetch and the execution. Returns the
// T-states to add to the slice counter.
template <class Board>
inline int Z80::execute(int sliceCounter) {
    Board& bus = self<Board>();
    ++refreshCount;
    const int op = bus.readByte(regPC);
    regPC = (regPC + 1) & 0xFFFF;
    if (static_cast<unsigned>(op) > 0xFF) return 0;  // not a byte: nothing executes

    switch (op) {
    // clang-format off
    case 0x00: return 4;                                                       // NOP
    case 0x01: setBC(fetch16<Board>()); return 10;                             // LD BC,nn
    case 0x02: bus.writeByte(getBC(), regA); return 7;                         // LD (BC),A
    case 0x03: setBC((getBC() + 1) & 0xFFFF); return 6;                        // INC BC
    case 0x04: regB = inc8(regB); return 4;                                    // INC B
    case 0x05: regB = dec8(regB); return 4;                                    // DEC B
    case 0x06: regB = fetch8<Board>(); return 7;                               // LD B,n
    case 0x07: rlca(); return 4;                                               // RLCA
    case 0x08: exAfAf(); return 4;                                             // EX AF,AF'
    case 0x09: regHL = add16(regHL, getBC()); return 11;                       // ADD HL,BC
    case 0x0A: regA = bus.readByte(getBC()); return 7;                         // LD A,(BC)
    case 0x0B: setBC((getBC() - 1) & 0xFFFF); return 6;                        // DEC BC
    case 0x0C: regC = inc8(regC); return 4;                                    // INC C
    case 0x0D: regC = dec8(regC); return 4;                                    // DEC C
    case 0x0E: regC = fetch8<Board>(); return 7;                               // LD C,n
    case 0x0F: rrca(); return 4;                                               // RRCA
    case 0x10: return decrementJumpIfNotZero<Board>();                         // DJNZ e
    case 0x11: regDE = fetch16<Board>(); return 10;                            // LD DE,nn
    case 0x12: bus.writeByte(regDE, regA); return 7;                           // LD (DE),A
    case 0x13: regDE = (regDE + 1) & 0xFFFF; return 6;                         // INC DE
    case 0x14: setD(inc8(getD())); return 4;                                   // INC D
    case 0x15: setD(dec8(getD())); return 4;                                   // DEC D
    case 0x16: setD(fetch8<Board>()); return 7;                                // LD D,n
    case 0x17: rla(); return 4;                                                // RLA
    case 0x18: jumpRelative<Board>(); return 12;                               // JR e
    case 0x19: regHL = add16(regHL, regDE); return 11;                         // ADD HL,DE
    case 0x1A: regA = bus.readByte(regDE); return 7;                           // LD A,(DE)
    case 0x1B: regDE = (regDE - 1) & 0xFFFF; return 6;                         // DEC DE
    case 0x1C: setE(inc8(getE())); return 4;                                   // INC E
    case 0x1D: setE(dec8(getE())); return 4;                                   // DEC E
    case 0x1E: setE(fetch8<Board>()); return 7;                                // LD E,n
    case 0x1F: rra(); return 4;                                                // RRA
    case 0x20: return jumpRelativeIf<Board>(!flagZ);                           // JR NZ,e
    case 0x21: regHL = fetch16<Board>(); return 10;                            // LD HL,nn
    case 0x22: write16<Board>(fetch16<Board>(), regHL); return 16;             // LD (nn),HL
    case 0x23: regHL = (regHL + 1) & 0xFFFF; return 6;                         // INC HL
    case 0x24: setH(inc8(getH())); return 4;                                   // INC H
    case 0x25: setH(dec8(getH())); return 4;                                   // DEC H
    case 0x26: setH(fetch8<Board>()); return 7;                                // LD H,n
    case 0x27: daa(); return 4;                                                // DAA
    case 0x28: return jumpRelativeIf<Board>(flagZ);                            // JR Z,e
    case 0x29: regHL = add16(regHL, regHL); return 11;                         // ADD HL,HL
    case 0x2A: regHL = read16<Board>(fetch16<Board>()); return 16;             // LD HL,(nn)
    case 0x2B: regHL = (regHL - 1) & 0xFFFF; return 6;                         // DEC HL
    case 0x2C: setL(inc8(getL())); return 4;                                   // INC L
    case 0x2D: setL(dec8(getL())); return 4;                                   // DEC L
    case 0x2E: setL(fetch8<Board>()); return 7;                                // LD L,n
    case 0x2F: cpl(); return 4;                                                // CPL
    case 0x30: return jumpRelativeIf<Board>(!flagC);                           // JR NC,e
    case 0x31: regSP = fetch16<Board>(); return 10;                            // LD SP,nn
    case 0x32: bus.writeByte(fetch16<Board>(), regA); return 13;               // LD (nn),A
    case 0x33: regSP = (regSP + 1) & 0xFFFF; return 6;                         // INC SP
    case 0x34: bus.writeByte(regHL, inc8(bus.readByte(regHL))); return 11;     // INC (HL)
    case 0x35: bus.writeByte(regHL, dec8(bus.readByte(regHL))); return 11;     // DEC (HL)
    case 0x36: bus.writeByte(regHL, fetch8<Board>()); return 10;               // LD (HL),n
    case 0x37: scf(); return 4;                                                // SCF
    case 0x38: return jumpRelativeIf<Board>(flagC);                            // JR C,e
    case 0x39: regHL = add16(regHL, regSP); return 11;                         // ADD HL,SP
    case 0x3A: regA = bus.readByte(fetch16<Board>()); return 13;               // LD A,(nn)
    case 0x3B: regSP = (regSP - 1) & 0xFFFF; return 6;                         // DEC SP
    case 0x3C: regA = inc8(regA); return 4;                                    // INC A
    case 0x3D: regA = dec8(regA); return 4;                                    // DEC A
    case 0x3E: regA = fetch8<Board>(); return 7;                               // LD A,n
    case 0x3F: ccf(); return 4;                                                // CCF
    case 0x40: return 4;                                                       // LD B,B
    case 0x41: regB = regC; return 4;                                          // LD B,C
    case 0x42: regB = getD(); return 4;                                        // LD B,D
    case 0x43: regB = getE(); return 4;                                        // LD B,E
    case 0x44: regB = getH(); return 4;                                        // LD B,H
    case 0x45: regB = getL(); return 4;                                        // LD B,L
    case 0x46: regB = bus.readByte(regHL); return 7;                           // LD B,(HL)
    case 0x47: regB = regA; return 4;                                          // LD B,A
    case 0x48: regC = regB; return 4;                                          // LD C,B
    case 0x49: return 4;                                                       // LD C,C
    case 0x4A: regC = getD(); return 4;                                        // LD C,D
    case 0x4B: regC = getE(); return 4;                                        // LD C,E
    case 0x4C: regC = getH(); return 4;                                        // LD C,H
    case 0x4D: regC = getL(); return 4;                                        // LD C,L
    case 0x4E: regC = bus.readByte(regHL); return 7;                           // LD C,(HL)
    case 0x4F: regC = regA; return 4;                                          // LD C,A
    case 0x50: setD(regB); return 4;                                           // LD D,B
    case 0x51: setD(regC); return 4;                                           // LD D,C
    case 0x52: return 4;                                                       // LD D,D
    case 0x53: setD(getE()); return 4;                                         // LD D,E
    case 0x54: setD(getH()); return 4;                                         // LD D,H
    case 0x55: setD(getL()); return 4;                                         // LD D,L
    case 0x56: setD(bus.readByte(regHL)); return 7;                            // LD D,(HL)
    case 0x57: setD(regA); return 4;                                           // LD D,A
    case 0x58: setE(regB); return 4;                                           // LD E,B
    case 0x59: setE(regC); return 4;                                           // LD E,C
    case 0x5A: setE(getD()); return 4;                                         // LD E,D
    case 0x5B: return 4;                                                       // LD E,E
    case 0x5C: setE(getH()); return 4;                                         // LD E,H
    case 0x5D: setE(getL()); return 4;                                         // LD E,L
    case 0x5E: setE(bus.readByte(regHL)); return 7;                            // LD E,(HL)
    case 0x5F: setE(regA); return 4;                                           // LD E,A
    case 0x60: setH(regB); return 4;                                           // LD H,B
    case 0x61: setH(regC); return 4;                                           // LD H,C
    case 0x62: setH(getD()); return 4;                                         // LD H,D
    case 0x63: setH(getE()); return 4;                                         // LD H,E
    case 0x64: return 4;                                                       // LD H,H
    case 0x65: setH(getL()); return 4;                                         // LD H,L
    case 0x66: setH(bus.readByte(regHL)); return 7;                            // LD H,(HL)
    case 0x67: setH(regA); return 4;                                           // LD H,A
    case 0x68: setL(regB); return 4;                                           // LD L,B
    case 0x69: setL(regC); return 4;                                           // LD L,C
    case 0x6A: setL(getD()); return 4;                                         // LD L,D
    case 0x6B: setL(getE()); return 4;                                         // LD L,E
    case 0x6C: setL(getH()); return 4;                                         // LD L,H
    case 0x6D: return 4;                                                       // LD L,L
    case 0x6E: setL(bus.readByte(regHL)); return 7;                            // LD L,(HL)
    case 0x6F: setL(regA); return 4;                                           // LD L,A
    case 0x70: bus.writeByte(regHL, regB); return 7;                           // LD (HL),B
    case 0x71: bus.writeByte(regHL, regC); return 7;                           // LD (HL),C
    case 0x72: bus.writeByte(regHL, getD()); return 7;                         // LD (HL),D
    case 0x73: bus.writeByte(regHL, getE()); return 7;                         // LD (HL),E
    case 0x74: bus.writeByte(regHL, getH()); return 7;                         // LD (HL),H
    case 0x75: bus.writeByte(regHL, getL()); return 7;                         // LD (HL),L
    case 0x76: return executeHalt(sliceCounter);                               // HALT
    case 0x77: bus.writeByte(regHL, regA); return 7;                           // LD (HL),A
    case 0x78: regA = regB; return 4;                                          // LD A,B
    case 0x79: regA = regC; return 4;                                          // LD A,C
    case 0x7A: regA = getD(); return 4;                                        // LD A,D
    case 0x7B: regA = getE(); return 4;                                        // LD A,E
    case 0x7C: regA = getH(); return 4;                                        // LD A,H
    case 0x7D: regA = getL(); return 4;                                        // LD A,L
    case 0x7E: regA = bus.readByte(regHL); return 7;                           // LD A,(HL)
    case 0x7F: return 4;                                                       // LD A,A
    case 0x80: aluAdd(regB); return 4;                                         // ADD A,B
    case 0x81: aluAdd(regC); return 4;                                         // ADD A,C
    case 0x82: aluAdd(getD()); return 4;                                       // ADD A,D
    case 0x83: aluAdd(getE()); return 4;                                       // ADD A,E
    case 0x84: aluAdd(getH()); return 4;                                       // ADD A,H
    case 0x85: aluAdd(getL()); return 4;                                       // ADD A,L
    case 0x86: aluAdd(bus.readByte(regHL)); return 7;                          // ADD A,(HL)
    case 0x87: aluAdd(regA); return 4;                                         // ADD A,A
    case 0x88: aluAdc(regB); return 4;                                         // ADC A,B
    case 0x89: aluAdc(regC); return 4;                                         // ADC A,C
    case 0x8A: aluAdc(getD()); return 4;                                       // ADC A,D
    case 0x8B: aluAdc(getE()); return 4;                                       // ADC A,E
    case 0x8C: aluAdc(getH()); return 4;                                       // ADC A,H
    case 0x8D: aluAdc(getL()); return 4;                                       // ADC A,L
    case 0x8E: aluAdc(bus.readByte(regHL)); return 7;                          // ADC A,(HL)
    case 0x8F: aluAdc(regA); return 4;                                         // ADC A,A
    case 0x90: aluSub(regB); return 4;                                         // SUB B
    case 0x91: aluSub(regC); return 4;                                         // SUB C
    case 0x92: aluSub(getD()); return 4;                                       // SUB D
    case 0x93: aluSub(getE()); return 4;                                       // SUB E
    case 0x94: aluSub(getH()); return 4;                                       // SUB H
    case 0x95: aluSub(getL()); return 4;                                       // SUB L
    case 0x96: aluSub(bus.readByte(regHL)); return 7;                          // SUB (HL)
    case 0x97: aluSub(regA); return 4;                                         // SUB A
    case 0x98: aluSbc(regB); return 4;                                         // SBC A,B
    case 0x99: aluSbc(regC); return 4;                                         // SBC A,C
    case 0x9A: aluSbc(getD()); return 4;                                       // SBC A,D
    case 0x9B: aluSbc(getE()); return 4;                                       // SBC A,E
    case 0x9C: aluSbc(getH()); return 4;                                       // SBC A,H
    case 0x9D: aluSbc(getL()); return 4;                                       // SBC A,L
    case 0x9E: aluSbc(bus.readByte(regHL)); return 7;                          // SBC A,(HL)
    case 0x9F: aluSbc(regA); return 4;                                         // SBC A,A
    case 0xA0: aluAnd(regB); return 4;                                         // AND B
    case 0xA1: aluAnd(regC); return 4;                                         // AND C
    case 0xA2: aluAnd(getD()); return 4;                                       // AND D
    case 0xA3: aluAnd(getE()); return 4;                                       // AND E
    case 0xA4: aluAnd(getH()); return 4;                                       // AND H
    case 0xA5: aluAnd(getL()); return 4;                                       // AND L
    case 0xA6: aluAnd(bus.readByte(regHL)); return 7;                          // AND (HL)
    case 0xA7: aluAnd(regA); return 4;                                         // AND A
    case 0xA8: aluXor(regB); return 4;                                         // XOR B
    case 0xA9: aluXor(regC); return 4;                                         // XOR C
    case 0xAA: aluXor(getD()); return 4;                                       // XOR D
    case 0xAB: aluXor(getE()); return 4;                                       // XOR E
    case 0xAC: aluXor(getH()); return 4;                                       // XOR H
    case 0xAD: aluXor(getL()); return 4;                                       // XOR L
    case 0xAE: aluXor(bus.readByte(regHL)); return 7;                          // XOR (HL)
    case 0xAF: aluXor(regA); return 4;                                         // XOR A
    case 0xB0: aluOr(regB); return 4;                                          // OR B
    case 0xB1: aluOr(regC); return 4;                                          // OR C
    case 0xB2: aluOr(getD()); return 4;                                        // OR D
    case 0xB3: aluOr(getE()); return 4;                                        // OR E
    case 0xB4: aluOr(getH()); return 4;                                        // OR H
    case 0xB5: aluOr(getL()); return 4;                                        // OR L
    case 0xB6: aluOr(bus.readByte(regHL)); return 7;                           // OR (HL)
    case 0xB7: aluOr(regA); return 4;                                          // OR A
    case 0xB8: aluCp(regB); return 4;                                          // CP B
    case 0xB9: aluCp(regC); return 4;                                          // CP C
    case 0xBA: aluCp(getD()); return 4;                                        // CP D
    case 0xBB: aluCp(getE()); return 4;                                        // CP E
    case 0xBC: aluCp(getH()); return 4;                                        // CP H
    case 0xBD: aluCp(getL()); return 4;                                        // CP L
    case 0xBE: aluCp(bus.readByte(regHL)); return 7;                           // CP (HL)
    case 0xBF: aluCp(regA); return 4;                                          // CP A
    case 0xC0: return returnIf<Board>(!flagZ);                                 // RET NZ
    case 0xC1: setBC(pop16<Board>()); return 10;                               // POP BC
    case 0xC2: jumpIf<Board>(!flagZ); return 10;                               // JP NZ,nn
    case 0xC3: regPC = fetch16<Board>(); return 10;                            // JP nn
    case 0xC4: return callIf<Board>(!flagZ);                                   // CALL NZ,nn
    case 0xC5: push16<Board>(getBC()); return 11;                              // PUSH BC
    case 0xC6: aluAdd(fetch8<Board>()); return 7;                              // ADD A,n
    case 0xC7: restart<Board>(0x00); return 11;                                // RST 00h
    case 0xC8: return returnIf<Board>(flagZ);                                  // RET Z
    case 0xC9: regPC = pop16<Board>(); return 10;                              // RET
    case 0xCA: jumpIf<Board>(flagZ); return 10;                                // JP Z,nn
    case 0xCB: return executeCB<Board>();                                      // CB prefix
    case 0xCC: return callIf<Board>(flagZ);                                    // CALL Z,nn
    case 0xCD: return callIf<Board>(true);                                     // CALL nn
    case 0xCE: aluAdc(fetch8<Board>()); return 7;                              // ADC A,n
    case 0xCF: restart<Board>(0x08); return 11;                                // RST 08h
    case 0xD0: return returnIf<Board>(!flagC);                                 // RET NC
    case 0xD1: regDE = pop16<Board>(); return 10;                              // POP DE
    case 0xD2: jumpIf<Board>(!flagC); return 10;                               // JP NC,nn
    case 0xD3: bus.writePort(fetch8<Board>(), regA, sliceCounter); return 11;  // OUT (n),A
    case 0xD4: return callIf<Board>(!flagC);                                   // CALL NC,nn
    case 0xD5: push16<Board>(regDE); return 11;                                // PUSH DE
    case 0xD6: aluSub(fetch8<Board>()); return 7;                              // SUB n
    case 0xD7: restart<Board>(0x10); return 11;                                // RST 10h
    case 0xD8: return returnIf<Board>(flagC);                                  // RET C
    case 0xD9: exx(); return 4;                                                // EXX
    case 0xDA: jumpIf<Board>(flagC); return 10;                                // JP C,nn
    case 0xDB: regA = bus.readPort((regA << 8) | fetch8<Board>()); return 11;  // IN A,(n)
    case 0xDC: return callIf<Board>(flagC);                                    // CALL C,nn
    case 0xDD: return executeIndexedOn<Board>(regIX);                          // DD prefix (IX)
    case 0xDE: aluSbc(fetch8<Board>()); return 7;                              // SBC A,n
    case 0xDF: restart<Board>(0x18); return 11;                                // RST 18h
    case 0xE0: return returnIf<Board>(!flagPV);                                // RET PO
    case 0xE1: regHL = pop16<Board>(); return 10;                              // POP HL
    case 0xE2: jumpIf<Board>(!flagPV); return 10;                              // JP PO,nn
    case 0xE3: regHL = exchangeTop<Board>(regHL); return 19;                   // EX (SP),HL
    case 0xE4: return callIf<Board>(!flagPV);                                  // CALL PO,nn
    case 0xE5: push16<Board>(regHL); return 11;                                // PUSH HL
    case 0xE6: aluAnd(fetch8<Board>()); return 7;                              // AND n
    case 0xE7: restart<Board>(0x20); return 11;                                // RST 20h
    case 0xE8: return returnIf<Board>(flagPV);                                 // RET PE
    case 0xE9: regPC = regHL; return 4;                                        // JP (HL)
    case 0xEA: jumpIf<Board>(flagPV); return 10;                               // JP PE,nn
    case 0xEB: std::swap(regDE, regHL); return 4;                              // EX DE,HL
    case 0xEC: return callIf<Board>(flagPV);                                   // CALL PE,nn
    case 0xED: return executeED<Board>(sliceCounter);                          // ED prefix
    case 0xEE: aluXor(fetch8<Board>()); return 7;                              // XOR n
    case 0xEF: restart<Board>(0x28); return 11;                                // RST 28h
    case 0xF0: return returnIf<Board>(!flagS);                                 // RET P
    case 0xF1: setAF(pop16<Board>()); return 10;                               // POP AF
    case 0xF2: jumpIf<Board>(!flagS); return 10;                               // JP P,nn
    case 0xF3: iff1 = iff2 = 0; return 4;                                      // DI
    case 0xF4: return callIf<Board>(!flagS);                                   // CALL P,nn
    case 0xF5: push16<Board>(getAF()); return 11;                              // PUSH AF
    case 0xF6: aluOr(fetch8<Board>()); return 7;                               // OR n
    case 0xF7: restart<Board>(0x30); return 11;                                // RST 30h
    case 0xF8: return returnIf<Board>(flagS);                                  // RET M
    case 0xF9: regSP = regHL; return 6;                                        // LD SP,HL
    case 0xFA: jumpIf<Board>(flagS); return 10;                                // JP M,nn
    case 0xFB: iff1 = iff2 = 1; return 4;                                      // EI
    case 0xFC: return callIf<Board>(flagS);                                    // CALL M,nn
    case 0xFD: return executeIndexedOn<Board>(regIY);                          // FD prefix (IY)
    case 0xFE: aluCp(fetch8<Board>()); return 7;                               // CP n
    case 0xFF: restart<Board>(0x38); return 11;                                // RST 38h
    // clang-format on
    default: return 4;  // every byte is listed above; not reached
    }
}

}  // namespace zoop
