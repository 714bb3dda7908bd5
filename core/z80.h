// Z80 — the processor shared by every Zoop program.
//
// One class holds the register file (flags as eight separate bytes), the interrupt
// state and the 64 KB memory image. A board reaches it only through the virtual bus
// and interrupt operations (readByte, writeByte, writePort, readPort, interruptCheck;
// the destructor is virtual too): it overrides them to supply its memory map, its
// ports and its interrupt wiring.
//
// run() executes time slices of sliceCycles T-states and calls interruptCheck() at the
// end of each slice until requestStop() is seen there. Programs run the same loop as
// runAs<Board>() (core/z80_run_as.h), compiled for the board's own final class, so that
// its memory map is called directly instead of through a virtual call per access.
// Tests, the exerciser harness and tools call step(), one instruction at a time:
//
//     Z80 cpu(3.0);  cpu.reset();
//     int counter = -cpu.sliceCycles;
//     counter += cpu.step(counter);      // one instruction; returns its T-states
//
// Registers are public fields with their machine names so a test or a board can set
// and read any state directly.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace zoop {

// Told of every slice end by run(), right after interruptCheck(): a program that holds
// each slice to real time waits there.
class SliceObserver {
public:
    virtual void sliceEnded() = 0;

protected:
    ~SliceObserver() = default;
};

class Z80 {
public:
    explicit Z80(double clockMHz);

    // The bus and interrupt operations a board overrides.
    virtual ~Z80();
    virtual int readByte(int address) { return memory[address]; }  // 0..65535 -> 0..255
    virtual void writeByte(int address, int value) {               // stores value & 0xFF
        memory[address] = static_cast<uint8_t>(value);
    }
    virtual void writePort(int port, int value, int sliceCounter);  // does nothing
    virtual int readPort(int port);                                 // 0xFF for every port
    virtual int interruptCheck();  // default acceptance; returns the T-states it used

    Z80(const Z80&) = delete;
    Z80& operator=(const Z80&) = delete;

    // z80_state.cpp — starting state: every register 0, iff1 = iff2 = 0, interrupt mode 0.
    void reset();

    // z80_run.cpp — time-slice loop. Returns only after requestStop(), checked once per
    // slice end, right after interruptCheck(). The request stays set once run() has
    // returned (a derived class may clear stopRequest to run again).
    void run();
    // z80_run_as.h — the same loop compiled for a final machine class: its own bus,
    // port and interrupt operations are called directly (and inlined where their
    // definitions are seen) in place of a virtual call per access. A program's run
    // path calls it as board.runAs<BoardClass>(); the behaviour is run()'s.
    template <class Board>
    void runAs();
    // Executes one instruction with the slice counter as it stands before it (minus
    // the T-states left in the slice) and returns its T-states.
    int step(int sliceCounter);
    // Thread-safe: run() returns at the next slice end.
    void requestStop() { stopRequest.store(true, std::memory_order_relaxed); }
    bool stopRequested() const { return stopRequest.load(std::memory_order_relaxed); }

    // z80_state.cpp — register and stack operations.
    int packF() const;
    void unpackF(int f);
    int getAF() const { return (regA << 8) | packF(); }
    void setAF(int v) {
        regA = (v >> 8) & 0xFF;
        unpackF(v);
    }
    int getA() const { return regA; }
    void setA(int v) { regA = v; }
    int getB() const { return regB; }
    void setB(int v) { regB = v; }
    int getC() const { return regC; }
    void setC(int v) { regC = v; }
    int getD() const { return regDE >> 8; }
    void setD(int v) { regDE = (v << 8) | (regDE & 0xFF); }
    int getE() const { return regDE & 0xFF; }
    void setE(int v) { regDE = (regDE & 0xFF00) | v; }
    int getH() const { return regHL >> 8; }
    void setH(int v) { regHL = (v << 8) | (regHL & 0xFF); }
    int getL() const { return regHL & 0xFF; }
    void setL(int v) { regHL = (regHL & 0xFF00) | v; }
    int getBC() const { return (regB << 8) | regC; }
    void setBC(int v) {
        regB = (v >> 8) & 0xFF;
        regC = v & 0xFF;
    }
    int getDE() const { return regDE; }
    void setDE(int v) { regDE = v; }
    int getHL() const { return regHL; }
    void setHL(int v) { regHL = v; }
    int getSP() const { return regSP; }
    void setSP(int v) { regSP = v; }
    int getPC() const { return regPC; }
    void setPC(int v) { regPC = v; }
    int getIX() const { return regIX; }
    void setIX(int v) { regIX = v; }
    int getIY() const { return regIY; }
    void setIY(int v) { regIY = v; }
    int getIndexReg() const { return indexReg; }
    void setIndexReg(int v) { indexReg = v; }
    void setIff1(int v) { iff1 = static_cast<uint8_t>(v); }
    void setIff2(int v) { iff2 = static_cast<uint8_t>(v); }
    int getR() const { return refreshBit7 | static_cast<int>(refreshCount & 0x7F); }

    int getFlagS() const { return flagS; }
    void setFlagS(int v) { flagS = static_cast<uint8_t>(v); }
    int getFlagZ() const { return flagZ; }
    void setFlagZ(int v) { flagZ = static_cast<uint8_t>(v); }
    int getFlagY() const { return flagY; }
    void setFlagY(int v) { flagY = static_cast<uint8_t>(v); }
    int getFlagH() const { return flagH; }
    void setFlagH(int v) { flagH = static_cast<uint8_t>(v); }
    int getFlagX() const { return flagX; }
    void setFlagX(int v) { flagX = static_cast<uint8_t>(v); }
    int getFlagPV() const { return flagPV; }
    void setFlagPV(int v) { flagPV = static_cast<uint8_t>(v); }
    int getFlagN() const { return flagN; }
    void setFlagN(int v) { flagN = static_cast<uint8_t>(v); }
    int getFlagC() const { return flagC; }
    void setFlagC(int v) { flagC = static_cast<uint8_t>(v); }

    void exAfAf();
    void exx();
    int fetchByte();
    int fetchWord();
    int readWord(int address);
    void writeWord(int address, int value);
    void pushWord(int value);
    int popWord();
    int exchangeStackTop(int value);  // EX (SP),rr: returns the old top of the stack

    // z80_alu.h — the 8-bit accumulator operations and the bit operations, defined
    // inline so the instruction switch compiles them in place.
    inline void aluAdd(int v);
    inline void aluAdc(int v);
    inline void aluSub(int v);
    inline void aluSbc(int v);
    inline void aluCp(int v);
    inline void aluAnd(int v);
    inline void aluOr(int v);
    inline void aluXor(int v);
    inline void testBit(int mask, int v);                        // BIT: flags only
    static int clearBits(int mask, int v) { return v & ~mask; }  // RES
    static int setBits(int mask, int v) { return v | mask; }     // SET

    // --- State. Every field holds an 8- or 16-bit value in a 32-bit integer. ---
    int sliceCycles;  // T-states per 20 ms slice, set once by the constructor
    int regA = 0;
    int regB = 0, regC = 0;  // BC is two fields
    int regDE = 0;           // D is the high byte
    int regHL = 0;           // H is the high byte
    uint8_t flagS = 0, flagZ = 0, flagY = 0, flagH = 0, flagX = 0, flagPV = 0, flagN = 0,
            flagC = 0;  // bits 7..0 of F
    int altAF = 0, altHL = 0, altBC = 0, altDE = 0;
    int regIX = 0, regIY = 0;
    int indexReg = 0;  // IX or IY while a DD/FD instruction runs
    int regSP = 0, regPC = 0;
    int regI = 0;
    // Counts M1 fetches; its low 7 bits are bits 0..6 of R. Unsigned so that it wraps
    // with defined behaviour after 2^32 fetches; only the low 7 bits are ever visible.
    uint32_t refreshCount = 0;
    int refreshBit7 = 0;  // 0 or 0x80
    uint8_t iff1 = 1, iff2 = 1;
    int interruptMode = 2;
    std::unique_ptr<uint8_t[]> memory;       // the 64 KB memory image
    SliceObserver* sliceObserver = nullptr;  // set before run(), not while it runs

    // parityTable[n] is 1 when n has an even number of set bits.
    static const std::array<uint8_t, 256> parityTable;

protected:
    // z80_state.cpp — interrupt acceptance for interruptCheck() overrides: push PC,
    // clear both interrupt flip-flops, continue at target, and return the T-states
    // the acceptance took, for the caller to hand back to the run loop.
    int acceptInterrupt(int target, int tStates);
    // The non-maskable entry: acceptInterrupt(0x0066, 13).
    int acceptNonMaskableInterrupt();
    static constexpr int kNonMaskableTarget = 0x0066;
    static constexpr int kNonMaskableCycles = 13;

    std::atomic<bool> stopRequest{false};

private:
    // z80_alu.h — the other flag rules, carried out inside the instructions.
    inline int inc8(int v);
    inline int dec8(int v);
    inline int rotateShift(int kind, int v);  // kind = bits 5..3 of a CB opcode
    inline int add16(int x, int y);           // ADD HL/IX/IY,rr
    inline void adcHL(int y);
    inline void sbcHL(int y);
    inline void daa();
    inline void addToA(int v, int carry);
    inline int subtractFromA(int v, int carry);
    inline void setYX(int v);  // Y and X from bits 5 and 3 of v
    inline void setSZYX(int r8);
    inline void setSZYX16(int r16);
    inline void setLogicFlags(int r8);
    inline void setRotateAFlags(int out);
    inline void rlca();
    inline void rrca();
    inline void rla();
    inline void rra();
    inline void cpl();
    inline void scf();
    inline void ccf();

    // z80_execute.h — one instruction of the unprefixed set, prefixes dispatched, for
    // the machine type Board (Z80: virtual bus operations; a final board: its own).
    // Compiled into run(), step() and runAs(), so the slice loop makes no call per
    // instruction; the branch helpers are compiled into its rows.
    template <class Board>
    [[gnu::always_inline]] inline int execute(int sliceCounter);
    template <class Board>
    inline void jumpRelative();
    template <class Board>
    inline int jumpRelativeIf(bool taken);
    template <class Board>
    inline int decrementJumpIfNotZero();
    template <class Board>
    inline void jumpIf(bool taken);
    template <class Board>
    inline int callIf(bool taken);
    template <class Board>
    inline int returnIf(bool taken);
    template <class Board>
    inline void restart(int target);
    template <class Board>
    inline int executeIndexedOn(int& index);
    // z80_run.cpp
    int executeHalt(int sliceCounter);

    // z80_cb.h
    template <class Board>
    int executeCB();

    // z80_ed.h
    template <class Board>
    int executeED(int sliceCounter);
    template <class Board>
    int finishBlockIo(bool repeat);

    // z80_index.h
    template <class Board>
    int executeIndexed();
    template <class Board>
    int executeIndexedBit(int address);
    // The halves of indexReg, the H and L of the undocumented index forms.
    int indexHigh() const { return indexReg >> 8; }
    int indexLow() const { return indexReg & 0xFF; }
    void setIndexHigh(int v) { indexReg = (v << 8) | (indexReg & 0xFF); }
    void setIndexLow(int v) { indexReg = (indexReg & 0xFF00) | v; }

    // The machine as its own type, and the fetch, word and stack operations over its
    // bus operations (the public fetchByte() ... exchangeStackTop() are these for Z80).
    template <class Board>
    Board& self() {
        return static_cast<Board&>(*this);
    }
    template <class Board>
    int fetch8() {
        int v = self<Board>().readByte(regPC);
        regPC = (regPC + 1) & 0xFFFF;
        return v;
    }
    template <class Board>
    int fetch16() {
        int low = fetch8<Board>();
        int high = fetch8<Board>();
        return low | (high << 8);
    }
    template <class Board>
    int read16(int address) {
        int low = self<Board>().readByte(address);
        int high = self<Board>().readByte((address + 1) & 0xFFFF);
        return low | (high << 8);
    }
    template <class Board>
    void write16(int address, int value) {
        self<Board>().writeByte(address, value & 0xFF);
        self<Board>().writeByte((address + 1) & 0xFFFF, (value >> 8) & 0xFF);
    }
    template <class Board>
    void push16(int value) {
        regSP = (regSP - 2) & 0xFFFF;
        write16<Board>(regSP, value);
    }
    template <class Board>
    int pop16() {
        int v = read16<Board>(regSP);
        regSP = (regSP + 2) & 0xFFFF;
        return v;
    }
    // EX (SP),rr: reads the low then the high byte, then writes the low then the high byte.
    template <class Board>
    int exchangeTop(int value) {
        int top = read16<Board>(regSP);
        write16<Board>(regSP, value);
        return top;
    }
};

}  // namespace zoop

#include "core/z80_alu.h"  // IWYU pragma: export
