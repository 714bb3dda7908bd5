// Emulated speed of the processor core, in emulated MHz (T-states per host second),
// through runAs<Machine>(), the loop the programs use (run() compiled for the machine's
// own final class), and through run() with its virtual bus calls:
//   Exerciser          — the whole instruction exerciser (about 46.7 billion T-states).
//   CommonLoop         — a loop of loads, ALU operations, stack operations, calls and
//                        branches; CommonLoopVirtual is the same through run().
//
//   build/bench/core_bench                                  (all)
//   build/bench/core_bench --benchmark_filter=CommonLoop    (the quick ones)
//
// The counter emulated_MHz is a rate: Google Benchmark shows 1646.7 MHz as "1.6467k/s".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/z80.h"
#include "core/z80_run_as.h"

namespace {

// A CP/M-like machine for the exerciser. The BDOS entry at 5 jumps to a trap that
// hands the console call to writePort; the program's exit at 0 stops the run.
class ExerciserMachine final : public zoop::Z80 {
public:
    static constexpr int kConsolePort = 0xFF;
    static constexpr int kExitPort = 0xFE;
    static constexpr int kTrap = 0xF000;  // also the top of the stack

    ExerciserMachine() : Z80(4.0) {}

    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> program{std::istreambuf_iterator<char>(in), {}};
        if (program.empty() || program.size() > kTrap - 0x1100) return false;
        reset();
        for (int a = 0; a < 0x10000; ++a) memory[a] = 0;
        for (size_t i = 0; i < program.size(); ++i) memory[0x100 + i] = program[i];
        const uint8_t exit[] = {0xD3, kExitPort, 0x76};           // OUT (FEh),A; HALT
        const uint8_t bdos[] = {0xC3, kTrap & 0xFF, kTrap >> 8};  // JP trap
        const uint8_t trap[] = {0xD3, kConsolePort, 0xC9};        // OUT (FFh),A; RET
        for (int i = 0; i < 3; ++i) {
            memory[0x0000 + i] = exit[i];
            memory[0x0005 + i] = bdos[i];
            memory[kTrap + i] = trap[i];
        }
        regPC = 0x0100;
        regSP = kTrap;
        slices = 0;
        output.clear();
        return true;
    }

    void writePort(int port, int, int) override {
        if (port == kExitPort) {
            requestStop();
        } else if (port == kConsolePort && regC == 2) {
            output += static_cast<char>(getE());
        } else if (port == kConsolePort && regC == 9) {
            for (int a = regDE; memory[a & 0xFFFF] != '$'; ++a)
                output += static_cast<char>(memory[a & 0xFFFF]);
        }
    }

    // The program enables interrupts, but this machine has no interrupt source.
    int interruptCheck() override {
        ++slices;
        return 0;
    }

    int64_t slices = 0;
    std::string output;
};

// ZOOP_EXERCISER, else the exerciser of the source tree (tests/core/data/).
std::string exerciserPath() {
    if (const char* env = std::getenv("ZOOP_EXERCISER")) return env;
    return ZOOP_EXERCISER_FILE;
}

void Exerciser(benchmark::State& state) {
    ExerciserMachine machine;
    const std::string path = exerciserPath();
    int64_t tstates = 0;
    for (auto _ : state) {
        if (!machine.load(path)) {
            state.SkipWithError("exerciser file not found (set ZOOP_EXERCISER)");
            return;
        }
        machine.runAs<ExerciserMachine>();
        tstates += machine.slices * machine.sliceCycles;
        if (machine.output.find("Tests complete") == std::string::npos ||
            machine.output.find("ERROR") != std::string::npos) {
            state.SkipWithError("the exerciser reported an error");
            return;
        }
    }
    state.counters["emulated_MHz"] = benchmark::Counter(static_cast<double>(tstates) / 1e6,
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(Exerciser)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Stops after a fixed number of slices.
class SliceCountingMachine final : public zoop::Z80 {
public:
    SliceCountingMachine() : Z80(3.0) {}
    void runSlices(int64_t count, bool virtualCalls) {
        stopRequest.store(false);  // a stop request stays set after run() returns
        slices = 0;
        sliceLimit = count;
        if (virtualCalls) {
            run();
        } else {
            runAs<SliceCountingMachine>();
        }
    }
    int interruptCheck() override {
        if (++slices == sliceLimit) requestStop();
        return 0;
    }
    int64_t slices = 0;
    int64_t sliceLimit = 0;
};

void commonLoop(benchmark::State& state, bool virtualCalls) {
    // loop:  LD HL,8000h / LD B,16
    // inner: LD A,(HL) / ADD A,B / LD (HL),A / INC HL / PUSH BC / POP BC / CALL sub / DJNZ inner
    //        JR loop
    // sub:   AND 0Fh / CP 5 / JR NZ,done / INC A / done: RET
    const uint8_t program[] = {0x21, 0x00, 0x80, 0x06, 0x10, 0x7E, 0x80, 0x77, 0x23, 0xC5,
                               0xC1, 0xCD, 0x14, 0x00, 0x10, 0xF5, 0x18, 0xEE, 0x00, 0x00,
                               0xE6, 0x0F, 0xFE, 0x05, 0x20, 0x01, 0x3C, 0xC9};
    constexpr int64_t kSlicesPerRun = 500;  // 30 million T-states
    SliceCountingMachine machine;
    machine.reset();
    for (size_t i = 0; i < sizeof program; ++i) machine.memory[i] = program[i];
    machine.regSP = 0xF000;
    int64_t tstates = 0;
    for (auto _ : state) {
        machine.regPC = 0;
        machine.runSlices(kSlicesPerRun, virtualCalls);
        tstates += kSlicesPerRun * machine.sliceCycles;
    }
    state.counters["emulated_MHz"] = benchmark::Counter(static_cast<double>(tstates) / 1e6,
                                                        benchmark::Counter::kIsRate);
}
void CommonLoop(benchmark::State& state) { commonLoop(state, false); }
void CommonLoopVirtual(benchmark::State& state) { commonLoop(state, true); }
BENCHMARK(CommonLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CommonLoopVirtual)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
