// The unprefixed instruction set, as a template over the machine type: Z80 itself (its
// bus operations called virtually, as run() and step() do) or a final board class, whose
// own operations are then called directly (Z80::runAs<Board>()).
#pragma once

#include "core/z80.h"
#include "core/z80_cb.h"
#include "core/z80_ed.h"
#include "core/z80_index.h"
#include "core/z80_regs.h"

namespace zoop {

using regs::condition;
using regs::get8;
using regs::set8;

// JR, JR cc and DJNZ when taken: the signed displacement byte after the opcode is added
// to the address of the next instruction.
template <class Bus>
inline void Z80::jumpRelative() {
    int d = static_cast<int8_t>(fetch8<Bus>());
    regPC = (regPC + d) & 0xFFFF;
}

// The opcode rows of execute(), expanded inside its switch.
// clang-format off
// LD r,r' for one destination (a row of eight opcodes).
#define ZOOP_LD_ROW(base, d)                                                  \
    case base + 0: set8<d>(self<Bus>(), get8<0>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 1: set8<d>(self<Bus>(), get8<1>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 2: set8<d>(self<Bus>(), get8<2>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 3: set8<d>(self<Bus>(), get8<3>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 4: set8<d>(self<Bus>(), get8<4>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 5: set8<d>(self<Bus>(), get8<5>(self<Bus>())); return d == 6 ? 7 : 4;    \
    case base + 6: set8<d>(self<Bus>(), get8<6>(self<Bus>())); return 7;                 \
    case base + 7: set8<d>(self<Bus>(), get8<7>(self<Bus>())); return d == 6 ? 7 : 4;

// One accumulator operation over the eight operands.
#define ZOOP_ALU_ROW(base, fn)                       \
    case base + 0: fn(get8<0>(self<Bus>())); return 4;     \
    case base + 1: fn(get8<1>(self<Bus>())); return 4;     \
    case base + 2: fn(get8<2>(self<Bus>())); return 4;     \
    case base + 3: fn(get8<3>(self<Bus>())); return 4;     \
    case base + 4: fn(get8<4>(self<Bus>())); return 4;     \
    case base + 5: fn(get8<5>(self<Bus>())); return 4;     \
    case base + 6: fn(get8<6>(self<Bus>())); return 7;     \
    case base + 7: fn(get8<7>(self<Bus>())); return 4;

// INC r, DEC r, LD r,n for the register of code r.
#define ZOOP_INC_DEC_LD(r)                                                     \
    case 0x04 + 8 * r: set8<r>(self<Bus>(), inc8(get8<r>(self<Bus>()))); return r == 6 ? 11 : 4; \
    case 0x05 + 8 * r: set8<r>(self<Bus>(), dec8(get8<r>(self<Bus>()))); return r == 6 ? 11 : 4; \
    case 0x06 + 8 * r: set8<r>(self<Bus>(), fetch8<Bus>()); return r == 6 ? 10 : 7;
// clang-format on

#define ZOOP_JR_CC(opcode, cc)            \
    case opcode:                          \
        if (condition<cc>(self<Bus>())) { \
            jumpRelative<Bus>();          \
            return 12;                    \
        }                                 \
        regPC = (regPC + 1) & 0xFFFF;     \
        return 7;

#define ZOOP_COND_GROUP(cc)               \
    case 0xC0 + 8 * cc: /* RET cc */      \
        if (condition<cc>(self<Bus>())) { \
            regPC = pop16<Bus>();         \
            return 11;                    \
        }                                 \
        return 5;                         \
    case 0xC2 + 8 * cc: /* JP cc,nn */    \
        if (condition<cc>(self<Bus>())) { \
            regPC = fetch16<Bus>();       \
        } else {                          \
            regPC = (regPC + 2) & 0xFFFF; \
        }                                 \
        return 10;                        \
    case 0xC4 + 8 * cc: /* CALL cc,nn */  \
        if (condition<cc>(self<Bus>())) { \
            int target = fetch16<Bus>();  \
            push16<Bus>(regPC);           \
            regPC = target;               \
            return 17;                    \
        }                                 \
        regPC = (regPC + 2) & 0xFFFF;     \
        return 10;                        \
    case 0xC7 + 8 * cc: /* RST */         \
        push16<Bus>(regPC);               \
        regPC = 8 * cc;                   \
        return 11;

// One instruction: the refresh count, the opcode fetch and the execution. Returns the
// T-states to add to the slice counter.
template <class Bus>
inline int Z80::execute(int sliceCounter) {
    ++refreshCount;
    const int op = self<Bus>().readByte(regPC);
    regPC = (regPC + 1) & 0xFFFF;
    if (static_cast<unsigned>(op) > 0xFF) return 0;  // not a byte: nothing executes

    switch (op) {
    case 0x00: return 4;  // NOP
    case 0x01: setBC(fetch16<Bus>()); return 10;
    case 0x02: self<Bus>().writeByte(getBC(), regA); return 7;
    case 0x03: setBC((getBC() + 1) & 0xFFFF); return 6;
    case 0x07: {  // RLCA
        int out = (regA >> 7) & 1;
        regA = ((regA << 1) | out) & 0xFF;
        setRotateAFlags(out);
        return 4;
    }
    case 0x08: exAfAf(); return 4;
    case 0x09: regHL = add16(regHL, getBC()); return 11;
    case 0x0A: regA = self<Bus>().readByte(getBC()); return 7;
    case 0x0B: setBC((getBC() - 1) & 0xFFFF); return 6;
    case 0x0F: {  // RRCA
        int out = regA & 1;
        regA = (regA >> 1) | (out << 7);
        setRotateAFlags(out);
        return 4;
    }
    case 0x10:  // DJNZ
        regB = (regB - 1) & 0xFF;
        if (regB != 0) {
            jumpRelative<Bus>();
            return 13;
        }
        regPC = (regPC + 1) & 0xFFFF;
        return 8;
    case 0x11: regDE = fetch16<Bus>(); return 10;
    case 0x12: self<Bus>().writeByte(regDE, regA); return 7;
    case 0x13: regDE = (regDE + 1) & 0xFFFF; return 6;
    case 0x17: {  // RLA
        int out = (regA >> 7) & 1;
        regA = ((regA << 1) | flagC) & 0xFF;
        setRotateAFlags(out);
        return 4;
    }
    case 0x18: jumpRelative<Bus>(); return 12;  // JR e
    case 0x19: regHL = add16(regHL, regDE); return 11;
    case 0x1A: regA = self<Bus>().readByte(regDE); return 7;
    case 0x1B: regDE = (regDE - 1) & 0xFFFF; return 6;
    // clang-format off
    case 0x1F: {  // RRA
        int out = regA & 1;
        regA = (regA >> 1) | (flagC << 7);
        setRotateAFlags(out);
        return 4;
    }
    ZOOP_JR_CC(0x20, 0)
    ZOOP_JR_CC(0x28, 1)
    ZOOP_JR_CC(0x30, 2)
    ZOOP_JR_CC(0x38, 3)
    // clang-format on
    case 0x21: regHL = fetch16<Bus>(); return 10;
    case 0x22: write16<Bus>(fetch16<Bus>(), regHL); return 16;
    case 0x23: regHL = (regHL + 1) & 0xFFFF; return 6;
    case 0x27: daa(); return 4;
    case 0x29: regHL = add16(regHL, regHL); return 11;
    case 0x2A: regHL = read16<Bus>(fetch16<Bus>()); return 16;
    case 0x2B: regHL = (regHL - 1) & 0xFFFF; return 6;
    case 0x2F:  // CPL
        regA ^= 0xFF;
        flagH = flagN = 1;
        setYX(regA);
        return 4;
    case 0x31: regSP = fetch16<Bus>(); return 10;
    case 0x32: self<Bus>().writeByte(fetch16<Bus>(), regA); return 13;
    case 0x33: regSP = (regSP + 1) & 0xFFFF; return 6;
    case 0x37:  // SCF
        flagC = 1;
        flagH = flagN = 0;
        setYX(regA);
        return 4;
    case 0x39: regHL = add16(regHL, regSP); return 11;
    case 0x3A: regA = self<Bus>().readByte(fetch16<Bus>()); return 13;
    case 0x3B: regSP = (regSP - 1) & 0xFFFF; return 6;
    // clang-format off
    case 0x3F:  // CCF: H takes the old carry
        flagH = flagC;
        flagC = static_cast<uint8_t>(flagC ^ 1);
        flagN = 0;
        setYX(regA);
        return 4;

    ZOOP_INC_DEC_LD(0)
    ZOOP_INC_DEC_LD(1)
    ZOOP_INC_DEC_LD(2)
    ZOOP_INC_DEC_LD(3)
    ZOOP_INC_DEC_LD(4)
    ZOOP_INC_DEC_LD(5)
    ZOOP_INC_DEC_LD(6)
    ZOOP_INC_DEC_LD(7)

    ZOOP_LD_ROW(0x40, 0)
    ZOOP_LD_ROW(0x48, 1)
    ZOOP_LD_ROW(0x50, 2)
    ZOOP_LD_ROW(0x58, 3)
    ZOOP_LD_ROW(0x60, 4)
    ZOOP_LD_ROW(0x68, 5)
    case 0x70: self<Bus>().writeByte(regHL, regB); return 7;
    case 0x71: self<Bus>().writeByte(regHL, regC); return 7;
    case 0x72: self<Bus>().writeByte(regHL, regDE >> 8); return 7;
    case 0x73: self<Bus>().writeByte(regHL, regDE & 0xFF); return 7;
    case 0x74: self<Bus>().writeByte(regHL, regHL >> 8); return 7;
    case 0x75: self<Bus>().writeByte(regHL, regHL & 0xFF); return 7;
    case 0x76: return executeHalt(sliceCounter);
    case 0x77: self<Bus>().writeByte(regHL, regA); return 7;
    ZOOP_LD_ROW(0x78, 7)

    ZOOP_ALU_ROW(0x80, aluAdd)
    ZOOP_ALU_ROW(0x88, aluAdc)
    ZOOP_ALU_ROW(0x90, aluSub)
    ZOOP_ALU_ROW(0x98, aluSbc)
    ZOOP_ALU_ROW(0xA0, aluAnd)
    ZOOP_ALU_ROW(0xA8, aluXor)
    ZOOP_ALU_ROW(0xB0, aluOr)
    ZOOP_ALU_ROW(0xB8, aluCp)

    ZOOP_COND_GROUP(0)
    ZOOP_COND_GROUP(1)
    ZOOP_COND_GROUP(2)
    ZOOP_COND_GROUP(3)
    ZOOP_COND_GROUP(4)
    ZOOP_COND_GROUP(5)
    ZOOP_COND_GROUP(6)
    ZOOP_COND_GROUP(7)

    // clang-format on
    case 0xC1: setBC(pop16<Bus>()); return 10;
    case 0xD1: regDE = pop16<Bus>(); return 10;
    case 0xE1: regHL = pop16<Bus>(); return 10;
    case 0xF1: setAF(pop16<Bus>()); return 10;
    case 0xC5: push16<Bus>(getBC()); return 11;
    case 0xD5: push16<Bus>(regDE); return 11;
    case 0xE5: push16<Bus>(regHL); return 11;
    case 0xF5: push16<Bus>(getAF()); return 11;
    case 0xC3: regPC = fetch16<Bus>(); return 10;
    case 0xC6: aluAdd(fetch8<Bus>()); return 7;
    case 0xCE: aluAdc(fetch8<Bus>()); return 7;
    case 0xD6: aluSub(fetch8<Bus>()); return 7;
    case 0xDE: aluSbc(fetch8<Bus>()); return 7;
    case 0xE6: aluAnd(fetch8<Bus>()); return 7;
    case 0xEE: aluXor(fetch8<Bus>()); return 7;
    case 0xF6: aluOr(fetch8<Bus>()); return 7;
    case 0xFE: aluCp(fetch8<Bus>()); return 7;
    case 0xC9: regPC = pop16<Bus>(); return 10;
    case 0xCB: return executeCB<Bus>();
    case 0xCD: {
        int target = fetch16<Bus>();
        push16<Bus>(regPC);
        regPC = target;
        return 17;
    }
    case 0xD3: {  // OUT (n),A: the port is n alone
        int port = fetch8<Bus>();
        self<Bus>().writePort(port, regA, sliceCounter);
        return 11;
    }
    case 0xD9: exx(); return 4;
    case 0xDB: {  // IN A,(n): the port is A x 256 + n
        int port = (regA << 8) | fetch8<Bus>();
        regA = self<Bus>().readPort(port);
        return 11;
    }
    case 0xDD: {
        indexReg = regIX;
        int t = executeIndexed<Bus>();
        regIX = indexReg;
        return t;
    }
    case 0xE3: regHL = exchangeTop<Bus>(regHL); return 19;  // EX (SP),HL
    case 0xE9: regPC = regHL; return 4;
    case 0xEB: std::swap(regDE, regHL); return 4;
    case 0xED: return executeED<Bus>(sliceCounter);
    case 0xF3: iff1 = iff2 = 0; return 4;
    case 0xF9: regSP = regHL; return 6;
    case 0xFB: iff1 = iff2 = 1; return 4;
    case 0xFD: {
        indexReg = regIY;
        int t = executeIndexed<Bus>();
        regIY = indexReg;
        return t;
    }
    default: return 4;  // every byte is listed above; not reached
    }

#undef ZOOP_LD_ROW
#undef ZOOP_ALU_ROW
#undef ZOOP_INC_DEC_LD
#undef ZOOP_JR_CC
#undef ZOOP_COND_GROUP
}

}  // namespace zoop
