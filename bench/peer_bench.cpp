// Our processor core and a peer, Debian's libz80ex (used only through its public header),
// side by side on the same workload in one run: the instruction exerciser zexdoc.com on a
// CP/M-like machine whose console calls at address 5 are served by the harness.
//
//   build/bench/peer_bench [--tstates N] [--rounds R]
//
// Each round runs each for N T-states (default: the whole exerciser, about 46.7 billion):
// ours through runAs<Machine>() (the programs' loop), ours through run() (a virtual call
// per access), then the peer; it prints each one's emulated MHz and the ratios to the
// peer, and after R rounds the best round of each (default 3). Both see what a board
// gives them: a 64 KB flat memory behind their own read and write operations (ours
// overrides readByte and writeByte, as every board does; the peer calls its callbacks),
// the console call answered when the processor reaches 5. Time is the thread's CPU
// time, and the program pins itself to the processor it starts on. Under
// ./zoop bench --benchmark_filter=F it runs only when F names "Peer" or is ".", ".*" or "all".
#include <sched.h>
#include <time.h>
#include <z80ex/z80ex.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/z80.h"
#include "core/z80_run_as.h"

namespace {

constexpr int kLoadAddress = 0x0100;
constexpr int kBdosEntry = 0x0005;
constexpr int kStackTop = 0xF000;
constexpr int kTrap = 0xF000;       // the BDOS entry jumps here
constexpr int kConsolePort = 0xFF;  // the trap's OUT hands the console call over
constexpr int kExitPort = 0xFE;     // the program's exit at 0 ends the run

// ZOOP_EXERCISER, else the exerciser of the source tree (tests/core/data/).
std::string exerciserPath() {
    if (const char* env = std::getenv("ZOOP_EXERCISER")) return env;
    return ZOOP_EXERCISER_FILE;
}

// The 64 KB image both processors start from: the program at 0x100, exit at 0, the BDOS
// entry at 5 jumping to a trap that outputs to the console port and returns.
std::vector<uint8_t> machineImage(const std::vector<uint8_t>& program) {
    std::vector<uint8_t> image(0x10000, 0);
    std::copy(program.begin(), program.end(), image.begin() + kLoadAddress);
    const uint8_t exit[] = {0xD3, kExitPort, 0x76};           // OUT (FEh),A; HALT
    const uint8_t bdos[] = {0xC3, kTrap & 0xFF, kTrap >> 8};  // JP trap
    const uint8_t trap[] = {0xD3, kConsolePort, 0xC9};        // OUT (FFh),A; RET
    for (int i = 0; i < 3; ++i) {
        image[0x0000 + i] = exit[i];
        image[kBdosEntry + i] = bdos[i];
        image[kTrap + i] = trap[i];
    }
    return image;
}

// The console call: C = 2 prints E, C = 9 prints the string at DE up to '$'.
void console(int c, int de, const uint8_t* memory, std::string& output) {
    if (c == 2) {
        output += static_cast<char>(de & 0xFF);
    } else if (c == 9) {
        for (int a = de; memory[a & 0xFFFF] != '$' && output.size() < (1u << 20); ++a) {
            output += static_cast<char>(memory[a & 0xFFFF]);
        }
    }
}

// CPU time of the calling thread, in seconds.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Keeps the process on the processor it runs on now; false when it cannot.
bool pinToThisProcessor(int& processor) {
    processor = sched_getcpu();
    if (processor < 0) return false;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    return sched_setaffinity(0, sizeof only, &only) == 0;
}

struct Result {
    double seconds = 0;
    int64_t tstates = 0;
    std::string output;
    double mhz() const { return static_cast<double>(tstates) / seconds / 1e6; }
};

// Ours, through runAs<OurMachine>(), the loop the programs use (run() compiled for the
// machine's own class), or through run(): a slice ends every sliceCycles T-states; the
// run stops at the exit or at the first slice end past the limit. Its memory is its own,
// as a board's is, behind its own readByte and writeByte.
class OurMachine final : public zoop::Z80 {
public:
    OurMachine(const std::vector<uint8_t>& image, int64_t limit)
        : Z80(4.0), ram(image), tstateLimit(limit) {
        reset();
        regPC = kLoadAddress;
        regSP = kStackTop;
    }
    int readByte(int address) override { return ram[static_cast<size_t>(address)]; }
    void writeByte(int address, int value) override {
        ram[static_cast<size_t>(address)] = static_cast<uint8_t>(value);
    }
    void writePort(int port, int, int) override {
        if (port == kExitPort) {
            requestStop();
        } else if (port == kConsolePort) {
            console(regC, regDE, ram.data(), output);
        }
    }
    int interruptCheck() override {
        ++slices;
        if (slices * sliceCycles >= tstateLimit) requestStop();
        return 0;
    }
    std::vector<uint8_t> ram;
    int64_t slices = 0;
    int64_t tstateLimit;
    std::string output;
};

Result runOurs(const std::vector<uint8_t>& image, int64_t limit, bool virtualCalls) {
    OurMachine machine(image, limit);
    const double start = threadSeconds();
    if (virtualCalls) {
        machine.run();
    } else {
        machine.runAs<OurMachine>();
    }
    const double end = threadSeconds();
    return {end - start, machine.slices * machine.sliceCycles, std::move(machine.output)};
}

// The peer, stepped one instruction at a time (z80ex_step returns its T-states).
struct PeerMachine {
    std::vector<uint8_t> memory;
    std::string output;
    bool exited = false;
    Z80EX_CONTEXT* cpu = nullptr;
};

Z80EX_BYTE peerRead(Z80EX_CONTEXT*, Z80EX_WORD address, int, void* data) {
    return static_cast<PeerMachine*>(data)->memory[address];
}
void peerWrite(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* data) {
    static_cast<PeerMachine*>(data)->memory[address] = value;
}
Z80EX_BYTE peerPortRead(Z80EX_CONTEXT*, Z80EX_WORD, void*) { return 0xFF; }
void peerPortWrite(Z80EX_CONTEXT* cpu, Z80EX_WORD port, Z80EX_BYTE, void* data) {
    auto* machine = static_cast<PeerMachine*>(data);
    if ((port & 0xFF) == kExitPort) {
        machine->exited = true;
    } else if ((port & 0xFF) == kConsolePort) {
        console(z80ex_get_reg(cpu, regBC) & 0xFF, z80ex_get_reg(cpu, regDE), machine->memory.data(),
                machine->output);
    }
}
Z80EX_BYTE peerInterruptRead(Z80EX_CONTEXT*, void*) { return 0xFF; }

Result runPeer(const std::vector<uint8_t>& image, int64_t limit) {
    PeerMachine machine;
    machine.memory = image;
    machine.cpu = z80ex_create(peerRead, &machine, peerWrite, &machine, peerPortRead, &machine,
                               peerPortWrite, &machine, peerInterruptRead, &machine);
    z80ex_reset(machine.cpu);
    z80ex_set_reg(machine.cpu, regPC, kLoadAddress);
    z80ex_set_reg(machine.cpu, regSP, kStackTop);
    int64_t tstates = 0;
    const double start = threadSeconds();
    while (!machine.exited && tstates < limit) tstates += z80ex_step(machine.cpu);
    const double end = threadSeconds();
    z80ex_destroy(machine.cpu);
    return {end - start, tstates, std::move(machine.output)};
}

bool passed(const Result& result, bool whole) {
    if (result.output.find("ERROR") != std::string::npos) return false;
    return !whole || result.output.find("Tests complete") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    int64_t limit = INT64_MAX;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--tstates") == 0 && i + 1 < argc) {
            limit = std::strtoll(argv[++i], &end, 10);
            if (*end != '\0' || limit <= 0) {
                std::fprintf(stderr, "peer_bench: --tstates takes a positive number, not '%s'\n",
                             argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = static_cast<int>(std::strtol(argv[++i], &end, 10));
            if (*end != '\0' || rounds <= 0) {
                std::fprintf(stderr, "peer_bench: --rounds takes a positive number, not '%s'\n",
                             argv[i]);
                return 2;
            }
        } else if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0) {
            // ./zoop bench hands Google Benchmark's options to every benchmark: this one
            // runs under a filter that names it ("Peer") or takes everything.
            const std::string filter = argv[i] + 19;
            if (filter.find("Peer") == std::string::npos && filter != "." && filter != ".*" &&
                filter != "all" && !filter.empty()) {
                return 0;
            }
        } else if (std::strncmp(argv[i], "--benchmark_", 12) == 0) {
            // Google Benchmark's other options have no meaning here.
        } else {
            std::fprintf(stderr, "usage: %s [--tstates N] [--rounds R]\n", argv[0]);
            return 2;
        }
    }
    const std::string path = exerciserPath();
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> program{std::istreambuf_iterator<char>(in), {}};
    if (path.empty() || program.empty() || program.size() > kTrap - kLoadAddress - 0x1000) {
        std::fprintf(stderr, "peer_bench: no exerciser file (set ZOOP_EXERCISER to zexdoc.com)\n");
        return 1;
    }
    const std::vector<uint8_t> image = machineImage(program);
    const bool whole = limit == INT64_MAX;
    int processor = -1;
    const bool pinned = pinToThisProcessor(processor);
    std::printf(
        "workload: %s, %s; CPU time, %s\n", path.c_str(),
        whole ? "the whole run" : (std::to_string(limit) + " T-states").c_str(),
        pinned ? ("pinned to processor " + std::to_string(processor)).c_str() : "not pinned");
    double bestOurs = 0, bestVirtual = 0, bestPeer = 0;
    for (int round = 1; round <= rounds; ++round) {
        const Result ours = runOurs(image, limit, false);
        const Result oursVirtual = runOurs(image, limit, true);
        const Result peer = runPeer(image, limit);
        if (!passed(ours, whole) || !passed(oursVirtual, whole) || !passed(peer, whole)) {
            std::fprintf(stderr,
                         "peer_bench: the exerciser reported an error (ours: %s, peer: %s)\n",
                         passed(ours, whole) ? "passed" : "failed",
                         passed(peer, whole) ? "passed" : "failed");
            return 1;
        }
        std::printf(
            "round %d: ours through runAs %.1f emulated MHz (%.2f s), through run() %.1f MHz "
            "(%.2f s), libz80ex %.1f MHz (%.2f s); ratios to libz80ex %.2f and %.2f\n",
            round, ours.mhz(), ours.seconds, oursVirtual.mhz(), oursVirtual.seconds, peer.mhz(),
            peer.seconds, ours.mhz() / peer.mhz(), oursVirtual.mhz() / peer.mhz());
        bestOurs = std::max(bestOurs, ours.mhz());
        bestVirtual = std::max(bestVirtual, oursVirtual.mhz());
        bestPeer = std::max(bestPeer, peer.mhz());
    }
    std::printf(
        "best of %d: ours through runAs %.1f MHz, through run() %.1f MHz, libz80ex %.1f MHz; "
        "ratios to libz80ex %.2f and %.2f\n",
        rounds, bestOurs, bestVirtual, bestPeer, bestOurs / bestPeer, bestVirtual / bestPeer);
    return 0;
}
