// The time-slice loop: where the hook runs, how its T-states and the overshoot carry
// into the next slice, HALT as slice consumption, interrupts at slice ends only, the
// stop request, and bytes above 255 at opcode positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/z80_run_as.h"
#include "test_bus.h"

namespace zoop::test {
namespace {

// Keeps only the opcode-position reads and the hook calls of a log.
std::vector<BusCall> readsAndHooks(const std::vector<BusCall>& calls) {
    std::vector<BusCall> out;
    for (const BusCall& c : calls) {
        if (c.kind == BusCall::Read || c.kind == BusCall::Hook) out.push_back(c);
    }
    return out;
}

TEST(RunLoop, HookTStatesAndOvershootCarryIntoTheNextSlice) {
    TestBus cpu;
    cpu.sliceCycles = 10;
    cpu.load(0x0000, {0x00, 0x00, 0x3E, 0x01, 0xC3, 0x00, 0x00});  // NOP NOP LD A,1 JP 0
    int hooks = 0;
    cpu.onHook = [&](TestBus& bus) {
        if (++hooks == 3) bus.requestStop();
        return 3;
    };
    cpu.run();
    // Counter: -10, -6, -2, 5 -> hook -> -2, 8 -> hook -> 1, 5 -> hook.
    // clang-format off
    const std::vector<BusCall> expected = {
        read(0, 0x00), read(1, 0x00), read(2, 0x3E), read(3, 0x01), hook(),
        read(4, 0xC3), read(5, 0x00), read(6, 0x00), hook(),
        read(0, 0x00), hook(),
    };
    // clang-format on
    EXPECT_EQ(readsAndHooks(cpu.calls), expected);
}

TEST(RunLoop, OutSeesTheCounterAtTheStartOfTheInstruction) {
    TestBus cpu;
    cpu.sliceCycles = 20;
    cpu.load(0x0000, {0x00, 0xD3, 0x07, 0xED, 0x79, 0x76});  // NOP; OUT (7),A; OUT (C),A; HALT
    cpu.regA = 0x55;
    cpu.setBC(0x0102);
    cpu.onHook = [](TestBus& bus) {
        bus.requestStop();
        return 0;
    };
    cpu.run();
    std::vector<BusCall> ports;
    for (const BusCall& c : cpu.calls) {
        if (c.kind == BusCall::PortWrite) ports.push_back(c);
    }
    const std::vector<BusCall> expected = {portWrite(0x07, 0x55, -16), portWrite(0x0102, 0x55, -5)};
    EXPECT_EQ(ports, expected);
}

TEST(RunLoop, HaltUsesUpTheSlice) {
    const struct {
        int counter, tstates;
        uint32_t refreshes;
    } cases[] = {{-1, 4, 1}, {-4, 4, 1}, {-5, 8, 2}, {-60000, 60000, 15000}, {0, 4, 1}, {3, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        TestBus cpu;
        cpu.load(0x0200, {0x76});
        EXPECT_EQ(cpu.step(c.counter), c.tstates);
        EXPECT_EQ(cpu.refreshCount, c.refreshes);
        EXPECT_EQ(cpu.regPC, 0x0201);
    }
}

TEST(RunLoop, HaltWithInterruptsOffContinuesInTheNextSlice) {
    TestBus cpu;
    cpu.load(0x0100, {0xF3, 0x76, 0x3E, 0x42, 0x76});  // DI; HALT; LD A,42h; HALT
    cpu.interruptMode = 1;
    cpu.regSP = 0x9000;
    int hooks = 0;
    cpu.onHook = [&](TestBus& bus) {
        if (++hooks == 2) bus.requestStop();
        return bus.Z80::interruptCheck();
    };
    cpu.run();
    // clang-format off
    const std::vector<BusCall> expected = {
        read(0x100, 0xF3), read(0x101, 0x76), hook(),
        read(0x102, 0x3E), read(0x103, 0x42), read(0x104, 0x76), hook(),
    };
    // clang-format on
    EXPECT_EQ(cpu.calls, expected) << "no push: the default acceptance found iff1 = 0";
    EXPECT_EQ(cpu.regA, 0x42);
    EXPECT_EQ(cpu.regPC, 0x0105);
}

TEST(RunLoop, InterruptDuringHaltReturnsAfterIt) {
    TestBus cpu;
    cpu.load(0x0100, {0xFB, 0x76});  // EI; HALT
    cpu.interruptMode = 1;
    cpu.regSP = 0x9000;
    cpu.onHook = [](TestBus& bus) {
        bus.requestStop();
        return bus.Z80::interruptCheck();
    };
    cpu.run();
    EXPECT_EQ(cpu.regPC, 0x0038);
    EXPECT_EQ(cpu.readWord(0x8FFE), 0x0102);
}

TEST(RunLoop, AcceptanceHelpersPushClearAndJump) {
    struct Case {
        const char* name;
        int (*accept)(TestBus&);
        int pc;
        int tStates;
    };
    const Case cases[] = {
        {"maskable, board's target", [](TestBus& bus) { return bus.acceptInterrupt(0x3000, 19); },
         0x3000, 19},
        {"non-maskable", [](TestBus& bus) { return bus.acceptNonMaskableInterrupt(); }, 0x0066, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBus cpu;
        cpu.load(0x0100, {0xFB, 0x76});  // EI; HALT
        cpu.regSP = 0x9000;
        cpu.onHook = [&c](TestBus& bus) {
            bus.requestStop();
            return c.accept(bus);
        };
        cpu.run();
        EXPECT_EQ(cpu.regPC, c.pc);
        EXPECT_EQ(cpu.regSP, 0x8FFE);
        EXPECT_EQ(cpu.readWord(0x8FFE), 0x0102);
        EXPECT_EQ(cpu.iff1, 0);
        EXPECT_EQ(cpu.iff2, 0);
        EXPECT_EQ(c.accept(cpu), c.tStates);
    }
}

TEST(RunLoop, EiTakesEffectAtOnce) {
    TestBus cpu;
    cpu.sliceCycles = 8;
    cpu.load(0x0100, {0x00, 0xFB, 0x00});  // NOP; EI ends the slice
    cpu.interruptMode = 1;
    cpu.regSP = 0x9000;
    cpu.onHook = [](TestBus& bus) {
        bus.requestStop();
        return bus.Z80::interruptCheck();
    };
    cpu.run();
    EXPECT_EQ(cpu.regPC, 0x0038);
    EXPECT_EQ(cpu.readWord(0x8FFE), 0x0102) << "returns to the instruction after EI";
    EXPECT_EQ(cpu.iff1 | cpu.iff2, 0);
}

TEST(RunLoop, StopIsSeenOnlyAtASliceEnd) {
    TestBus cpu;
    cpu.sliceCycles = 8;
    cpu.load(0x0000, {0x00, 0x00, 0x00, 0x00});
    cpu.requestStop();
    cpu.onHook = [](TestBus&) { return 0; };
    cpu.run();
    const std::vector<BusCall> expected = {read(0, 0), read(1, 0), hook()};
    EXPECT_EQ(cpu.calls, expected);
    EXPECT_TRUE(cpu.stopRequested());
}

// The slice observer hears of every slice end right after the hook, the last one included.
TEST(RunLoop, TheSliceObserverIsToldOfEverySliceEndAfterTheHook) {
    struct Recorder final : SliceObserver {
        TestBus* cpu = nullptr;
        std::vector<size_t> callsSeen;  // the bus log's length at each slice end
        void sliceEnded() override { callsSeen.push_back(cpu->calls.size()); }
    };
    TestBus cpu;
    Recorder recorder;
    recorder.cpu = &cpu;
    cpu.sliceObserver = &recorder;
    cpu.sliceCycles = 8;
    cpu.load(0x0000, {0x00, 0x00, 0xC3, 0x00, 0x00});  // NOP NOP JP 0
    int hooks = 0;
    cpu.onHook = [&](TestBus& bus) {
        if (++hooks == 4) bus.requestStop();
        return 0;
    };
    cpu.run();
    ASSERT_EQ(recorder.callsSeen.size(), 4u);
    for (size_t end : recorder.callsSeen) {
        ASSERT_GT(end, 0u);
        EXPECT_EQ(cpu.calls[end - 1], hook());
    }
}

TEST(RunLoop, OpcodeAbove255IsSkipped) {
    const struct {
        const char* name;
        std::vector<int> bytes;
        int wideAt;  // the address whose read answers 0x100
        int tstates, pc;
        uint32_t refreshes;
    } cases[] = {
        {"unprefixed", {0x00}, 0x0100, 0, 0x0101, 1},
        {"after CB", {0xCB, 0x00}, 0x0101, 0, 0x0102, 2},
        {"after ED: an 8 T-state NOP", {0xED, 0x00}, 0x0101, 8, 0x0102, 2},
        {"after DD", {0xDD, 0x00}, 0x0101, 0, 0x0102, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBus cpu;
        for (size_t i = 0; i < c.bytes.size(); ++i)
            cpu.memory[0x100 + i] = static_cast<uint8_t>(c.bytes[i]);
        cpu.regPC = 0x0100;
        cpu.readAnswers[c.wideAt] = 0x100;
        cpu.setAF(0x1234);
        EXPECT_EQ(cpu.step(-1000), c.tstates);
        EXPECT_EQ(cpu.regPC, c.pc);
        EXPECT_EQ(cpu.refreshCount, c.refreshes);
        EXPECT_EQ(cpu.getAF(), 0x1234);
    }
}

// runAs<TestBus>(), the loop compiled for the machine's own final class, makes the same
// bus, port and hook calls in the same order as run(), with the same slice counters and
// the same end state, on random memory and registers with every port answering a value
// of its own, interrupts taken at every slice end and a slice observer that marks each
// slice end in the log.
TEST(RunLoop, RunAsMakesTheCallsOfRun) {
    struct SliceMarker final : SliceObserver {
        TestBus* cpu = nullptr;
        void sliceEnded() override { cpu->calls.push_back({BusCall::Hook, 1, 0, 0}); }
    };
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        TestBus viaRun;
        TestBus viaRunAs;
        SliceMarker markRun, markRunAs;
        markRun.cpu = &viaRun;
        markRunAs.cpu = &viaRunAs;
        viaRun.sliceObserver = &markRun;
        viaRunAs.sliceObserver = &markRunAs;
        std::mt19937 rng(0xC0DE + seed);
        for (int a = 0; a < 0x10000; ++a) {
            viaRun.memory[a] = viaRunAs.memory[a] = static_cast<uint8_t>(rng());
        }
        for (TestBus* cpu : {&viaRun, &viaRunAs}) {
            std::mt19937 same(seed);
            cpu->sliceCycles = 997;
            cpu->setAF(static_cast<int>(same() & 0xFFFF));
            cpu->setBC(static_cast<int>(same() & 0xFFFF));
            cpu->regDE = static_cast<int>(same() & 0xFFFF);
            cpu->regHL = static_cast<int>(same() & 0xFFFF);
            cpu->regIX = static_cast<int>(same() & 0xFFFF);
            cpu->regIY = static_cast<int>(same() & 0xFFFF);
            cpu->regSP = static_cast<int>(same() & 0xFFFF);
            cpu->regPC = static_cast<int>(same() & 0xFFFF);
            cpu->interruptMode = seed % 3;
            cpu->iff1 = cpu->iff2 = 1;
            cpu->portValue = 0x5A + seed;
            cpu->onHook = [hooks = 0](TestBus& bus) mutable {
                if (++hooks == 300) bus.requestStop();
                return bus.Z80::interruptCheck();
            };
        }
        viaRun.run();
        viaRunAs.runAs<TestBus>();
        ASSERT_GT(viaRun.calls.size(), 20000u);
        ASSERT_EQ(viaRun.calls.size(), viaRunAs.calls.size());
        for (size_t i = 0; i < viaRun.calls.size(); ++i) {
            ASSERT_EQ(viaRun.calls[i], viaRunAs.calls[i]) << "call " << i;
        }
        EXPECT_EQ(viaRun.getAF(), viaRunAs.getAF());
        EXPECT_EQ(viaRun.getBC(), viaRunAs.getBC());
        EXPECT_EQ(viaRun.regDE, viaRunAs.regDE);
        EXPECT_EQ(viaRun.regHL, viaRunAs.regHL);
        EXPECT_EQ(viaRun.regIX, viaRunAs.regIX);
        EXPECT_EQ(viaRun.regIY, viaRunAs.regIY);
        EXPECT_EQ(viaRun.regSP, viaRunAs.regSP);
        EXPECT_EQ(viaRun.regPC, viaRunAs.regPC);
        EXPECT_EQ(viaRun.refreshCount, viaRunAs.refreshCount);
        EXPECT_EQ(viaRun.interruptMode, viaRunAs.interruptMode);
        EXPECT_TRUE(
            std::equal(viaRun.memory.get(), viaRun.memory.get() + 0x10000, viaRunAs.memory.get()));
    }
}

}  // namespace
}  // namespace zoop::test
