// Random memory and registers, a million instructions through the slice loop with the
// default bus and interrupt acceptance. Every register must stay within its range and
// every instruction's T-states must be plausible; the sanitizer builds run this too.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/z80.h"

namespace zoop {
namespace {

// Fills a Z80 from a seeded generator, then drives it with a hand-written slice loop and checks it
// after every step. The start values already satisfy what inRange demands, with refreshBit7 as 0
// or 0x80 and the mode from 0 to 2, so a later failure comes from an executed instruction or an
// accepted interrupt. Draws happen in a fixed order; adding or moving one changes the program that
// each seed produces.
void randomise(Z80& cpu, std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 0xFF), word(0, 0xFFFF), bit(0, 1), mode(0, 2);
    for (int a = 0; a < 0x10000; ++a) cpu.memory[a] = static_cast<uint8_t>(byte(rng));
    cpu.setAF(word(rng));
    cpu.setBC(word(rng));
    cpu.regDE = word(rng);
    cpu.regHL = word(rng);
    cpu.altAF = word(rng);
    cpu.altBC = word(rng);
    cpu.altDE = word(rng);
    cpu.altHL = word(rng);
    cpu.regIX = word(rng);
    cpu.regIY = word(rng);
    cpu.regSP = word(rng);
    cpu.regPC = word(rng);
    cpu.regI = byte(rng);
    cpu.refreshCount = static_cast<uint32_t>(rng());
    cpu.refreshBit7 = bit(rng) * 0x80;
    cpu.iff1 = static_cast<uint8_t>(bit(rng));
    cpu.iff2 = static_cast<uint8_t>(bit(rng));
    cpu.interruptMode = mode(rng);
}

::testing::AssertionResult inRange(const Z80& cpu) {
    const int bytes[] = {cpu.regA, cpu.regB, cpu.regC, cpu.regI};
    const int words[] = {cpu.regDE, cpu.regHL, cpu.altAF, cpu.altBC, cpu.altDE,
                         cpu.altHL, cpu.regIX, cpu.regIY, cpu.regSP, cpu.regPC};
    const int flags[] = {cpu.flagS,  cpu.flagZ, cpu.flagY, cpu.flagH, cpu.flagX,
                         cpu.flagPV, cpu.flagN, cpu.flagC, cpu.iff1,  cpu.iff2};
    for (int v : bytes) {
        if (v < 0 || v > 0xFF) return ::testing::AssertionFailure() << "byte register " << v;
    }
    for (int v : words) {
        if (v < 0 || v > 0xFFFF) return ::testing::AssertionFailure() << "word register " << v;
    }
    for (int v : flags) {
        if (v != 0 && v != 1) return ::testing::AssertionFailure() << "flag " << v;
    }
    if (cpu.refreshBit7 != 0 && cpu.refreshBit7 != 0x80) {
        return ::testing::AssertionFailure() << "refreshBit7 " << cpu.refreshBit7;
    }
    if (cpu.interruptMode < 0 || cpu.interruptMode > 2) {
        return ::testing::AssertionFailure() << "interrupt mode " << cpu.interruptMode;
    }
    return ::testing::AssertionSuccess();
}

TEST(RandomProgram, AMillionStepsStayInRange) {
    constexpr int kRuns = 4;
    constexpr int kStepsPerRun = 250000;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        // Fixed seeds, one per run, make a failure repeatable.
        std::mt19937 rng(0x5EED + run);
        Z80 cpu(0.2);  // short slices, so interrupts are taken often
        randomise(cpu, rng);
        int sliceCounter = -cpu.sliceCycles;
        for (int i = 0; i < kStepsPerRun; ++i) {
            // The overshoot and the T-states returned by interruptCheck count against the next
            // slice: a counter of 5 and a return of 13 start it at 18 - sliceCycles.
            if (sliceCounter >= 0) sliceCounter += cpu.interruptCheck() - cpu.sliceCycles;
            // Kept before the step, which moves PC.
            const int pc = cpu.regPC;
            const int tstates = cpu.step(sliceCounter);
            // HALT may take the whole slice; nothing else takes more than 23.
            const int most = (sliceCounter < 0 ? -sliceCounter : 0) + 4;
            ASSERT_GE(tstates, 4) << "at " << pc;
            // HALT rounds up to whole 4 T-state refreshes: at -101 it takes 104, within the limit
            // of 105.
            ASSERT_LE(tstates, std::max(23, most)) << "at " << pc;
            sliceCounter += tstates;
            ASSERT_TRUE(inRange(cpu)) << "after the instruction at " << pc;
        }
    }
}

}  // namespace
}  // namespace zoop
