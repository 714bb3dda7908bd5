// ED-prefixed instructions: port I/O through C, 16-bit arithmetic with carry, 16-bit
// loads, NEG, the interrupt returns and modes, the I and R transfers, RLD and RRD, and
// the block transfer, search and I/O instructions. Every other second byte is an
// 8 T-state NOP.
#pragma once

#include "core/z80.h"
#include "core/z80_regs.h"

namespace zoop {

namespace detail {

// rr of the ED group by bits 5..4 of the opcode: BC, DE, HL, SP.
inline int getPair(const Z80& z, int code) {
    switch (code & 3) {
    case 0: return z.getBC();
    case 1: return z.regDE;
    case 2: return z.regHL;
    default: return z.regSP;
    }
}

inline void setPair(Z80& z, int code, int v) {
    switch (code & 3) {
    case 0: z.setBC(v); break;
    case 1: z.regDE = v; break;
    case 2: z.regHL = v; break;
    default: z.regSP = v; break;
    }
}

// The repeating block forms go back to their ED byte while they are not done.
inline int repeatBlockStep(Z80& z) {
    z.regPC = (z.regPC - 2) & 0xFFFF;
    return 21;
}

}  // namespace detail

// The end of an INI, IND, OUTI or OUTD step: N is set; the single forms set Z when B
// reached 0, the repeating forms set Z on every step and go back to the ED byte while
// B is not 0.
template <class Board>
int Z80::finishBlockIo(bool repeat) {
    flagN = 1;
    if (!repeat) {
        flagZ = static_cast<uint8_t>(regB == 0);
        return 16;
    }
    flagZ = 1;
    if (regB == 0) return 16;
    return detail::repeatBlockStep(self<Board>());
}

template <class Board>
int Z80::executeED(int sliceCounter) {
    Board& bus = self<Board>();
    ++refreshCount;
    const int op = fetch8<Board>();
    if (static_cast<unsigned>(op) > 0xFF) return 8;

    if (op >= 0x40 && op <= 0x7F) {
        const int r = (op >> 3) & 7;
        const int pair = (op >> 4) & 3;
        switch (op & 7) {
        case 0: {  // IN r,(C); ED 70 sets the flags and drops the byte
            int v = bus.readPort(getBC());
            setLogicFlags(v);
            if (r != 6) regs::set8(bus, r, v);
            return 12;
        }
        case 1:  // OUT (C),r; ED 71 sends 0
            bus.writePort(getBC(), r == 6 ? 0 : regs::get8(bus, r), sliceCounter);
            return 12;
        case 2:
            if (op & 0x08) {
                adcHL(detail::getPair(bus, pair));
            } else {
                sbcHL(detail::getPair(bus, pair));
            }
            return 15;
        case 3: {
            int address = fetch16<Board>();
            if (op & 0x08) {
                detail::setPair(bus, pair, read16<Board>(address));
            } else {
                write16<Board>(address, detail::getPair(bus, pair));
            }
            return 20;
        }
        case 4: {  // NEG: a subtraction from 0
            int v = regA;
            regA = 0;
            aluSub(v);
            return 8;
        }
        case 5:
            if (op == 0x4D || op == 0x5D || op == 0x6D || op == 0x7D) {  // RETI
                regPC = pop16<Board>();
            } else {  // RETN
                iff1 = iff2;
                regPC = pop16<Board>();
            }
            return 14;
        case 6:
            switch (r) {
            case 0:
            case 1:
            case 4:
            case 5: interruptMode = 0; break;
            case 2:
            case 6: interruptMode = 1; break;
            default: interruptMode = 2; break;
            }
            return 8;
        default:
            switch (op) {
            case 0x47: regI = regA; return 9;
            case 0x4F:
                refreshCount = static_cast<uint32_t>(regA);
                refreshBit7 = regA & 0x80;
                return 9;
            case 0x57:  // LD A,I
            case 0x5F:  // LD A,R
                regA = op == 0x57 ? regI : getR();
                setSZYX(regA);
                flagH = flagN = 0;
                flagPV = iff2;
                return 9;
            case 0x67: {  // RRD
                int m = bus.readByte(regHL);
                bus.writeByte(regHL, ((regA << 4) | (m >> 4)) & 0xFF);
                regA = (regA & 0xF0) | (m & 0x0F);
                setLogicFlags(regA);
                return 18;
            }
            case 0x6F: {  // RLD
                int m = bus.readByte(regHL);
                bus.writeByte(regHL, ((m << 4) & 0xFF) | (regA & 0x0F));
                regA = (regA & 0xF0) | ((m >> 4) & 0x0F);
                setLogicFlags(regA);
                return 18;
            }
            default: return 8;  // ED 77, ED 7F
            }
        }
    }

    if (op < 0xA0 || (op & 0x04) || op > 0xBB) return 8;

    // Block instructions: bit 3 chooses decrement, bit 4 repetition, and bits 1..0 pick
    // transfer, compare, input or output.
    const int delta = (op & 0x08) ? -1 : 1;
    const bool repeat = (op & 0x10) != 0;
    switch (op & 3) {
    case 0: {  // LDI, LDD, LDIR, LDDR
        int v = bus.readByte(regHL);
        bus.writeByte(regDE, v);
        regHL = (regHL + delta) & 0xFFFF;
        regDE = (regDE + delta) & 0xFFFF;
        int bc = (getBC() - 1) & 0xFFFF;
        setBC(bc);
        flagH = flagN = 0;
        flagPV = static_cast<uint8_t>(bc != 0);
        if (repeat && bc != 0) return detail::repeatBlockStep(bus);
        return 16;
    }
    case 1: {  // CPI, CPD, CPIR, CPDR
        int m = bus.readByte(regHL);
        regHL = (regHL + delta) & 0xFFFF;
        int bc = (getBC() - 1) & 0xFFFF;
        setBC(bc);
        int diff = (regA - m) & 0xFF;
        flagS = static_cast<uint8_t>((diff >> 7) & 1);
        flagZ = static_cast<uint8_t>(regA == m);
        flagH = static_cast<uint8_t>((regA & 0x0F) < (m & 0x0F));
        setYX(m);
        flagN = 1;
        flagPV = static_cast<uint8_t>(bc != 0);
        if (repeat && bc != 0 && regA != m) return detail::repeatBlockStep(bus);
        return 16;
    }
    case 2: {  // INI, IND, INIR, INDR: the port carries B before its decrement
        int v = bus.readPort(getBC());
        bus.writeByte(regHL, v);
        regB = (regB - 1) & 0xFF;
        regHL = (regHL + delta) & 0xFFFF;
        return finishBlockIo<Board>(repeat);
    }
    default: {  // OUTI, OUTD, OTIR, OTDR: the port carries B after its decrement
        regB = (regB - 1) & 0xFF;
        int v = bus.readByte(regHL);
        bus.writePort(getBC(), v, sliceCounter);
        regHL = (regHL + delta) & 0xFFFF;
        return finishBlockIo<Board>(repeat);
    }
    }
}

}  // namespace zoop
