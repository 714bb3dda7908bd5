// DD- and FD-prefixed instructions on the working index register indexReg (IX or IY,
// copied in and out by the run loop), with the undocumented forms on its halves and the
// DD CB / FD CB group with its register copies.
#pragma once

#include "core/z80.h"
#include "core/z80_regs.h"

namespace zoop {

namespace detail {

// Register operand where H and L stand for the halves of the index register.
template <int code, class Machine>
inline int getHalf(Machine& z) {
    if constexpr (code == 4) return z.indexReg >> 8;
    else if constexpr (code == 5) return z.indexReg & 0xFF;
    else return regs::get8<code>(z);
}

template <int code, class Machine>
inline void setHalf(Machine& z, int v) {
    if constexpr (code == 4) z.indexReg = (v << 8) | (z.indexReg & 0xFF);
    else if constexpr (code == 5) z.indexReg = (z.indexReg & 0xFF00) | v;
    else regs::set8<code>(z, v);
}

}  // namespace detail

// The opcode rows of executeIndexed<Bus>(), expanded inside its switch.
// clang-format off
#define ZOOP_LD_FROM_HALVES(opH, r)                                  \
    case opH: regs::set8<r>(self<Bus>(), indexReg >> 8); return 8;          \
    case opH + 1: regs::set8<r>(self<Bus>(), indexReg & 0xFF); return 8;

#define ZOOP_LD_TO_HALF(base, d)                                     \
    case base + 0: detail::setHalf<d>(self<Bus>(), regB); return 8;                 \
    case base + 1: detail::setHalf<d>(self<Bus>(), regC); return 8;                 \
    case base + 2: detail::setHalf<d>(self<Bus>(), regDE >> 8); return 8;           \
    case base + 3: detail::setHalf<d>(self<Bus>(), regDE & 0xFF); return 8;         \
    case base + 4: detail::setHalf<d>(self<Bus>(), detail::getHalf<4>(self<Bus>())); return 8;    \
    case base + 5: detail::setHalf<d>(self<Bus>(), detail::getHalf<5>(self<Bus>())); return 8;    \
    case base + 7: detail::setHalf<d>(self<Bus>(), regA); return 8;

#define ZOOP_ALU_INDEXED(base, fn)                                   \
    case base + 4: fn(indexReg >> 8); return 8;                       \
    case base + 5: fn(indexReg & 0xFF); return 8;                     \
    case base + 6: fn(self<Bus>().readByte(displaced())); return 19;
// clang-format on

template <class Bus>
int Z80::executeIndexed() {
    ++refreshCount;
    const int op = fetch8<Bus>();
    if (static_cast<unsigned>(op) > 0xFF) return 0;

    // (IXY+d): the signed displacement is the next byte.
    auto displaced = [this]() { return (indexReg + static_cast<int8_t>(fetch8<Bus>())) & 0xFFFF; };

    switch (op) {
    case 0x09: indexReg = add16(indexReg, getBC()); return 15;
    case 0x19: indexReg = add16(indexReg, regDE); return 15;
    case 0x29: indexReg = add16(indexReg, indexReg); return 15;
    case 0x39: indexReg = add16(indexReg, regSP); return 15;
    case 0x21: indexReg = fetch16<Bus>(); return 14;
    case 0x22: write16<Bus>(fetch16<Bus>(), indexReg); return 20;
    case 0x2A: indexReg = read16<Bus>(fetch16<Bus>()); return 20;
    case 0x23: indexReg = (indexReg + 1) & 0xFFFF; return 10;
    case 0x2B: indexReg = (indexReg - 1) & 0xFFFF; return 10;
    case 0x24: detail::setHalf<4>(self<Bus>(), inc8(detail::getHalf<4>(self<Bus>()))); return 8;
    case 0x25: detail::setHalf<4>(self<Bus>(), dec8(detail::getHalf<4>(self<Bus>()))); return 8;
    case 0x2C: detail::setHalf<5>(self<Bus>(), inc8(detail::getHalf<5>(self<Bus>()))); return 8;
    case 0x2D: detail::setHalf<5>(self<Bus>(), dec8(detail::getHalf<5>(self<Bus>()))); return 8;
    case 0x26: detail::setHalf<4>(self<Bus>(), fetch8<Bus>()); return 11;
    case 0x2E: detail::setHalf<5>(self<Bus>(), fetch8<Bus>()); return 11;
    case 0x34: {
        int address = displaced();
        self<Bus>().writeByte(address, inc8(self<Bus>().readByte(address)));
        return 23;
    }
    case 0x35: {
        int address = displaced();
        self<Bus>().writeByte(address, dec8(self<Bus>().readByte(address)));
        return 23;
    }
    // clang-format off
    case 0x36: {  // the displacement comes before the immediate byte
        int address = displaced();
        self<Bus>().writeByte(address, fetch8<Bus>());
        return 19;
    }

    ZOOP_LD_FROM_HALVES(0x44, 0)
    ZOOP_LD_FROM_HALVES(0x4C, 1)
    ZOOP_LD_FROM_HALVES(0x54, 2)
    ZOOP_LD_FROM_HALVES(0x5C, 3)
    ZOOP_LD_FROM_HALVES(0x7C, 7)
    ZOOP_LD_TO_HALF(0x60, 4)
    ZOOP_LD_TO_HALF(0x68, 5)

    // LD r,(IXY+d) and LD (IXY+d),r use the real H and L.
    case 0x46: regB = self<Bus>().readByte(displaced()); return 19;
    case 0x4E: regC = self<Bus>().readByte(displaced()); return 19;
    case 0x56: regs::set8<2>(self<Bus>(), self<Bus>().readByte(displaced())); return 19;
    case 0x5E: regs::set8<3>(self<Bus>(), self<Bus>().readByte(displaced())); return 19;
    case 0x66: regs::set8<4>(self<Bus>(), self<Bus>().readByte(displaced())); return 19;
    case 0x6E: regs::set8<5>(self<Bus>(), self<Bus>().readByte(displaced())); return 19;
    case 0x7E: regA = self<Bus>().readByte(displaced()); return 19;
    case 0x70: self<Bus>().writeByte(displaced(), regB); return 19;
    case 0x71: self<Bus>().writeByte(displaced(), regC); return 19;
    case 0x72: self<Bus>().writeByte(displaced(), regDE >> 8); return 19;
    case 0x73: self<Bus>().writeByte(displaced(), regDE & 0xFF); return 19;
    case 0x74: self<Bus>().writeByte(displaced(), regHL >> 8); return 19;
    case 0x75: self<Bus>().writeByte(displaced(), regHL & 0xFF); return 19;
    case 0x77: self<Bus>().writeByte(displaced(), regA); return 19;

    ZOOP_ALU_INDEXED(0x80, aluAdd)
    ZOOP_ALU_INDEXED(0x88, aluAdc)
    ZOOP_ALU_INDEXED(0x90, aluSub)
    ZOOP_ALU_INDEXED(0x98, aluSbc)
    ZOOP_ALU_INDEXED(0xA0, aluAnd)
    ZOOP_ALU_INDEXED(0xA8, aluXor)
    ZOOP_ALU_INDEXED(0xB0, aluOr)
    ZOOP_ALU_INDEXED(0xB8, aluCp)

    // clang-format on
    case 0xCB: {  // DD CB d op: neither of the last two fetches is a refresh cycle
        int address = displaced();
        int bitOp = fetch8<Bus>();
        executeIndexedBit<Bus>(bitOp, address);
        return (bitOp >= 0x40 && bitOp <= 0x7F) ? 20 : 23;
    }
    case 0xE1: indexReg = pop16<Bus>(); return 14;
    case 0xE3: indexReg = exchangeTop<Bus>(indexReg); return 23;
    case 0xE5: push16<Bus>(indexReg); return 15;
    case 0xE9: regPC = indexReg; return 8;
    case 0xF9: regSP = indexReg; return 10;
    default:
        // No index form: the prefix was a 4 T-state NOP, and the byte runs as an
        // ordinary instruction on the next pass of the loop.
        regPC = (regPC - 1) & 0xFFFF;
        --refreshCount;
        return 4;
    }

#undef ZOOP_LD_FROM_HALVES
#undef ZOOP_LD_TO_HALF
#undef ZOOP_ALU_INDEXED
}

template <class Bus>
void Z80::executeIndexedBit(int op, int address) {
    const int v = self<Bus>().readByte(address);
    const int kind = (op >> 3) & 7;
    int result;
    switch ((op >> 6) & 3) {
    case 0: result = rotateShift(kind, v); break;
    case 1: testBit(1 << kind, v); return;
    case 2: result = clearBits(1 << kind, v); break;
    default: result = setBits(1 << kind, v); break;
    }
    self<Bus>().writeByte(address, result);
    const int copy = op & 7;
    if (copy != 6) regs::set8(self<Bus>(), copy, result);  // H and L are the real ones
}

}  // namespace zoop
