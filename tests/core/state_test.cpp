// Construction, reset, flag packing, the parity table and the default interrupt
// acceptance.
#include <gtest/gtest.h>

#include <vector>

#include "test_bus.h"

namespace zoop::test {
namespace {

// Each test builds its own processor, so they can run in any order. Tests that only set and read
// fields use a bare Z80. Those that execute instructions or watch the bus use TestBus, whose
// constructor resets the processor and zeroes its memory, and which logs each bus call for
// comparison with an expected list.
TEST(State, SliceLengthFollowsTheClock) {
    // One MHz is worth 20000 cycles, a slice of a fiftieth of a second: 0.2 MHz gives 4000.
    const struct {
        double clockMHz;
        int sliceCycles;
    } cases[] = {{3.0, 60000}, {1.0, 20000}, {0.2, 4000}, {1.5, 30000}};
    for (const auto& c : cases) {
        Z80 cpu(c.clockMHz);
        EXPECT_EQ(cpu.sliceCycles, c.sliceCycles) << c.clockMHz << " MHz";
    }
}

TEST(State, ConstructionAndReset) {
    Z80 cpu(3.0);
    EXPECT_EQ(cpu.packF(), 0);
    // Construction and reset() leave different states: both iffs are 1 and the mode is 2 here,
    // while reset() must bring all three to 0.
    EXPECT_EQ(cpu.iff1, 1);
    EXPECT_EQ(cpu.iff2, 1);
    EXPECT_EQ(cpu.interruptMode, 2);
    EXPECT_EQ(cpu.regA | cpu.regB | cpu.regC | cpu.regDE | cpu.regHL | cpu.regSP | cpu.regPC, 0);

    // Registers get nonzero values first, so a zero after reset() can only be its doing.
    cpu.setAF(0xFFFF);
    cpu.setBC(0x1234);
    cpu.regDE = cpu.regHL = cpu.regIX = cpu.regIY = cpu.regSP = cpu.regPC = 0x5555;
    cpu.altAF = cpu.altBC = cpu.altDE = cpu.altHL = 0xAAAA;
    cpu.regI = 0x12;
    cpu.refreshCount = 0x7F;
    cpu.refreshBit7 = 0x80;
    cpu.interruptMode = 1;
    cpu.memory[0x1234] = 0x99;
    cpu.reset();

    EXPECT_EQ(cpu.getAF(), 0);
    EXPECT_EQ(cpu.getBC() | cpu.regDE | cpu.regHL | cpu.regIX | cpu.regIY, 0);
    EXPECT_EQ(cpu.regSP | cpu.regPC | cpu.regI | cpu.getR(), 0);
    EXPECT_EQ(cpu.altAF | cpu.altBC | cpu.altDE | cpu.altHL, 0);
    EXPECT_EQ(cpu.iff1 | cpu.iff2, 0);
    EXPECT_EQ(cpu.interruptMode, 0);
    EXPECT_EQ(cpu.memory[0x1234], 0x99) << "reset keeps memory";
    EXPECT_EQ(cpu.sliceCycles, 60000);
}

TEST(State, FirstInstructionsAfterReset) {
    TestBus cpu;
    cpu.load(0x0000, {0xED, 0x5F, 0xED, 0x57});  // LD A,R; LD A,I
    // With every flag set beforehand, a PV of 0 must come from the instruction, which copies iff2,
    // cleared by reset.
    cpu.unpackF(0xFF);
    cpu.step(-1000);
    EXPECT_EQ(cpu.regA, 2) << "two opcode fetches counted";
    EXPECT_EQ(cpu.flagPV, 0);
    cpu.step(-1000);
    EXPECT_EQ(cpu.regA, 0);
    EXPECT_EQ(cpu.flagPV, 0);
    EXPECT_EQ(cpu.flagZ, 1);
}

TEST(State, FlagPackingAndExchange) {
    Z80 cpu(3.0);
    cpu.setAF(0x12D7);  // S Z H PV N C set; Y and X clear
    EXPECT_EQ(cpu.getAF(), 0x12D7);
    // The sum counts set flags only because each is stored as 0 or 1, not as its bit in F.
    EXPECT_EQ(cpu.flagS + cpu.flagZ + cpu.flagY + cpu.flagH + cpu.flagX + cpu.flagPV + cpu.flagN +
                  cpu.flagC,
              6);
    EXPECT_EQ(cpu.flagY | cpu.flagX, 0);
    cpu.altAF = 0x3428;  // only Y and X set
    cpu.exAfAf();
    EXPECT_EQ(cpu.regA, 0x34);
    EXPECT_EQ(cpu.flagY, 1);
    EXPECT_EQ(cpu.flagX, 1);
    EXPECT_EQ(cpu.flagC, 0);
    cpu.exAfAf();
    EXPECT_EQ(cpu.getAF(), 0x12D7);
    EXPECT_EQ(cpu.altAF, 0x3428);
}

TEST(State, ParityTable) {
    // An entry is 1 when the index has an even number of set bits: 0x03 has two and gives 1, 0x07
    // has three and gives 0.
    EXPECT_EQ(Z80::parityTable[0x00], 1);
    EXPECT_EQ(Z80::parityTable[0x01], 0);
    EXPECT_EQ(Z80::parityTable[0x03], 1);
    EXPECT_EQ(Z80::parityTable[0x07], 0);
    EXPECT_EQ(Z80::parityTable[0x80], 0);
    EXPECT_EQ(Z80::parityTable[0xFF], 1);
}

TEST(State, RegisterHalvesAndR) {
    Z80 cpu(3.0);
    cpu.regDE = 0x1234;
    cpu.setD(0xAB);
    cpu.setL(0xCD);
    EXPECT_EQ(cpu.regDE, 0xAB34);
    EXPECT_EQ(cpu.regHL, 0x00CD);
    cpu.refreshCount = 0xFFFFFFFFu;  // wraps with defined behaviour; only 7 bits show
    cpu.refreshBit7 = 0x80;
    // The low 7 bits of the count, 0x7F, join the separately kept bit 7 to give 0xFF. The
    // increment wraps the count to 0, leaving only 0x80.
    EXPECT_EQ(cpu.getR(), 0xFF);
    ++cpu.refreshCount;
    EXPECT_EQ(cpu.getR(), 0x80);
}

// Default acceptance: a starting state, the expected result, PC, SP and bus calls.
TEST(State, DefaultInterruptAcceptance) {
    struct Case {
        const char* name;
        int iff1, mode, regI, sp;
        // A tstates of 0 stands for a refused request, which must leave PC and SP as they were.
        int tstates, pc, spAfter;
        std::vector<BusCall> calls;
    };
    // clang-format off
    const Case cases[] = {
        {"interrupts disabled", 0, 1, 0, 0x9000, 0, 0x1234, 0x9000, {hook()}},
        {"mode 3 is ignored", 1, 3, 0, 0x9000, 0, 0x1234, 0x9000, {hook()}},
        {"mode 1", 1, 1, 0, 0x9000, 13, 0x0038, 0x8FFE, {hook(), write(0x8FFE, 0x34), write(0x8FFF, 0x12)}},
        {"mode 0 as RST 38h", 1, 0, 0, 0x9000, 13, 0x0038, 0x8FFE, {hook(), write(0x8FFE, 0x34), write(0x8FFF, 0x12)}},
        {"push wraps below 0", 1, 1, 0, 0x0001, 13, 0x0038, 0xFFFF, {hook(), write(0xFFFF, 0x34), write(0x0000, 0x12)}},
        {"mode 2 vector at 40FFh", 1, 2, 0x40, 0x9000, 19, 0xBBAA, 0x8FFE,
         {hook(), write(0x8FFE, 0x34), write(0x8FFF, 0x12), read(0x40FF, 0xAA), read(0x4100, 0xBB)}},
        {"mode 2 vector wraps at FFFFh", 1, 2, 0xFF, 0x9000, 19, 0xCCEE, 0x8FFE,
         {hook(), write(0x8FFE, 0x34), write(0x8FFF, 0x12), read(0xFFFF, 0xEE), read(0x0000, 0xCC)}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBus cpu;
        // Mode 2 reads its target, low byte first, from I * 256 + 0xFF. I = 0x40 reads 0x40FF and
        // 0x4100 and gives 0xBBAA; I = 0xFF wraps to 0x0000 for the high byte and gives 0xCCEE.
        cpu.memory[0x40FF] = 0xAA;
        cpu.memory[0x4100] = 0xBB;
        cpu.memory[0xFFFF] = 0xEE;
        cpu.memory[0x0000] = 0xCC;
        cpu.regPC = 0x1234;
        cpu.iff1 = cpu.iff2 = static_cast<uint8_t>(c.iff1);
        cpu.interruptMode = c.mode;
        cpu.regI = c.regI;
        cpu.regSP = c.sp;
        cpu.refreshCount = 5;
        // onHook is unset, so TestBus logs the hook and then runs the Z80 acceptance; that is why
        // each expected list starts with hook().
        EXPECT_EQ(cpu.interruptCheck(), c.tstates);
        EXPECT_EQ(cpu.regPC, c.pc);
        EXPECT_EQ(cpu.regSP, c.spAfter);
        EXPECT_EQ(cpu.calls, c.calls);
        EXPECT_EQ(cpu.getR(), 5) << "acceptance leaves R alone";
        if (c.tstates != 0) {
            EXPECT_EQ(cpu.iff1 | cpu.iff2, 0);
        }
    }
}

}  // namespace
}  // namespace zoop::test
