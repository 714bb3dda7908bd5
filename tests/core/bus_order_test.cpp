// Order and count of the bus calls an instruction makes, from the opcode fetch on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_bus.h"

namespace zoop::test {
namespace {

// An unusual negative value, so that it cannot be mistaken for an address or a data byte when it
// turns up in a recorded port write.
constexpr int kCounter = -1234;  // the slice counter handed to step()

// One instruction with its starting state and the complete list of bus calls expected from it.
struct Case {
    std::string name;
    std::vector<int> bytes;  // at 0x0100
    // May be null when the default registers and empty memory will do, as in the CALL case.
    std::function<void(TestBus&)> setup;
    std::vector<BusCall> calls;
    // Number of step() calls. A repeating instruction takes one step for each pass, so LDIR with
    // BC = 2 needs two.
    int steps = 1;
};

// Runs each case on a new TestBus, so no registers, memory or recorded calls carry over. The whole
// list is compared, which means that an extra call, a lost one or two in the wrong order all fail.
void runCases(const std::vector<Case>& cases) {
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TestBus cpu;
        for (size_t i = 0; i < tc.bytes.size(); ++i) {
            // The program is put straight into memory and not through the bus, so the recorded
            // calls begin with the opcode fetch.
            cpu.memory[0x0100 + i] = static_cast<uint8_t>(tc.bytes[i]);
        }
        cpu.regPC = 0x0100;
        cpu.regSP = 0x9000;
        // Runs after PC and SP are set, so a case can rely on them or replace them. The stack
        // cases count on SP = 0x9000.
        if (tc.setup) tc.setup(cpu);
        for (int i = 0; i < tc.steps; ++i) cpu.step(kCounter);
        EXPECT_EQ(cpu.calls, tc.calls);
    }
}

// The operand bytes are in memory, yet the expected list ends after the fetch at 0x100: a branch
// not taken must skip them without reading. DJNZ starts with B = 1, which drops to 0 and so does
// not jump. RET M must leave the stack unread as well.
TEST(BusOrder, UntakenBranchesReadOnlyTheOpcode) {
    // clang-format off
    runCases({
        {"JP NZ with Z set", {0xC2, 0x34, 0x12}, [](TestBus& c) { c.flagZ = 1; }, {read(0x100, 0xC2)}},
        {"CALL C without carry", {0xDC, 0x34, 0x12}, [](TestBus& c) { c.flagC = 0; }, {read(0x100, 0xDC)}},
        {"JR Z without Z", {0x28, 0x05}, [](TestBus& c) { c.flagZ = 0; }, {read(0x100, 0x28)}},
        {"DJNZ with B = 1", {0x10, 0x05}, [](TestBus& c) { c.regB = 1; }, {read(0x100, 0x10)}},
        {"RET M without S", {0xF8}, [](TestBus& c) { c.flagS = 0; }, {read(0x100, 0xF8)}},
    });
    // clang-format on
}

// With SP at 0x9000, a push writes the low byte to 0x8FFE and then the high byte to 0x8FFF. CALL
// pushes 0x0103, the address after its three bytes, and only once both operand bytes have been
// read. EX (SP) finishes both reads before its first write, as it needs the old word. LD (nn),HL
// at 0xFFFF shows the address wrapping, with the high byte going to 0x0000.
TEST(BusOrder, StackLowByteFirst) {
    // clang-format off
    runCases({
        {"PUSH BC writes SP-2 then SP-1", {0xC5}, [](TestBus& c) { c.setBC(0x0210); },
         {read(0x100, 0xC5), write(0x8FFE, 0x10), write(0x8FFF, 0x02)}},
        {"CALL fetches the address, then pushes", {0xCD, 0x00, 0x30}, nullptr,
         {read(0x100, 0xCD), read(0x101, 0x00), read(0x102, 0x30), write(0x8FFE, 0x03), write(0x8FFF, 0x01)}},
        {"POP HL reads SP then SP+1", {0xE1}, [](TestBus& c) { c.memory[0x9000] = 0x11; c.memory[0x9001] = 0x22; },
         {read(0x100, 0xE1), read(0x9000, 0x11), read(0x9001, 0x22)}},
        {"EX (SP),HL reads low, high, then writes low, high", {0xE3},
         [](TestBus& c) { c.regHL = 0x1234; c.memory[0x9000] = 0x78; c.memory[0x9001] = 0x56; },
         {read(0x100, 0xE3), read(0x9000, 0x78), read(0x9001, 0x56), write(0x9000, 0x34), write(0x9001, 0x12)}},
        {"EX (SP),IX the same way", {0xDD, 0xE3},
         [](TestBus& c) { c.regIX = 0x1234; c.memory[0x9000] = 0x78; c.memory[0x9001] = 0x56; },
         {read(0x100, 0xDD), read(0x101, 0xE3), read(0x9000, 0x78), read(0x9001, 0x56), write(0x9000, 0x34),
          write(0x9001, 0x12)}},
        {"LD (nn),HL low byte first", {0x22, 0xFF, 0xFF}, [](TestBus& c) { c.regHL = 0xBEEF; },
         {read(0x100, 0x22), read(0x101, 0xFF), read(0x102, 0xFF), write(0xFFFF, 0xEF), write(0x0000, 0xBE)}},
    });
    // clang-format on
}

// The values written prove the result as well as the order. SRA keeps the sign bit, so 0x81
// becomes 0xC0. RLD moves the low digit of 0x31 up and brings in the low digit of A = 0x7A, giving
// 0x1A. The displacement is signed: IX = 0 with 0xFF is -1, so the write goes to 0xFFFF. In the DD
// CB forms the displacement is read before the last opcode byte. LDIR goes back to its own opcode
// between passes, so both bytes are fetched again.
TEST(BusOrder, MemoryOperands) {
    // clang-format off
    runCases({
        {"SRA (HL): one read, one write", {0xCB, 0x2E}, [](TestBus& c) { c.regHL = 0x2000; c.memory[0x2000] = 0x81; },
         {read(0x100, 0xCB), read(0x101, 0x2E), read(0x2000, 0x81), write(0x2000, 0xC0)}},
        {"BIT 0,(HL): no write", {0xCB, 0x46}, [](TestBus& c) { c.regHL = 0x2000; c.memory[0x2000] = 0x28; },
         {read(0x100, 0xCB), read(0x101, 0x46), read(0x2000, 0x28)}},
        {"BIT 0,(IX+5): no write", {0xDD, 0xCB, 0x05, 0x46}, [](TestBus& c) { c.regIX = 0x7000; },
         {read(0x100, 0xDD), read(0x101, 0xCB), read(0x102, 0x05), read(0x103, 0x46), read(0x7005, 0x00)}},
        {"RLC (IX+5),B: one read, one write", {0xDD, 0xCB, 0x05, 0x00}, [](TestBus& c) { c.regIX = 0x7000; c.memory[0x7005] = 0x80; },
         {read(0x100, 0xDD), read(0x101, 0xCB), read(0x102, 0x05), read(0x103, 0x00), read(0x7005, 0x80), write(0x7005, 0x01)}},
        {"LD (IX+d),n: displacement before n", {0xDD, 0x36, 0xFF, 0x42}, [](TestBus& c) { c.regIX = 0; },
         {read(0x100, 0xDD), read(0x101, 0x36), read(0x102, 0xFF), read(0x103, 0x42), write(0xFFFF, 0x42)}},
        {"INC (IY+1): one read, one write", {0xFD, 0x34, 0x01}, [](TestBus& c) { c.regIY = 0x7000; },
         {read(0x100, 0xFD), read(0x101, 0x34), read(0x102, 0x01), read(0x7001, 0x00), write(0x7001, 0x01)}},
        {"RLD reads then writes (HL)", {0xED, 0x6F}, [](TestBus& c) { c.regHL = 0x2000; c.regA = 0x7A; c.memory[0x2000] = 0x31; },
         {read(0x100, 0xED), read(0x101, 0x6F), read(0x2000, 0x31), write(0x2000, 0x1A)}},
        {"RRD writes 42h", {0xED, 0x67}, [](TestBus& c) { c.regHL = 0x2000; c.regA = 0x84; c.memory[0x2000] = 0x20; },
         {read(0x100, 0xED), read(0x101, 0x67), read(0x2000, 0x20), write(0x2000, 0x42)}},
        {"LDIR with BC = 2: two passes, refetching ED B0", {0xED, 0xB0},
         [](TestBus& c) { c.setBC(2); c.regHL = 0x2000; c.regDE = 0x3000; c.memory[0x2000] = 0x11; c.memory[0x2001] = 0x22; },
         {read(0x100, 0xED), read(0x101, 0xB0), read(0x2000, 0x11), write(0x3000, 0x11),
          read(0x100, 0xED), read(0x101, 0xB0), read(0x2001, 0x22), write(0x3001, 0x22)}, 2},
    });
    // clang-format on
}

// Port addresses are compared in all 16 bits. OUT (n),A leaves A out of the address, while IN
// A,(n) puts it in the high byte: 0x22 and 0x10 make 0x2210. OUTI and OTDR lower B first, so BC =
// 0x0210 goes out on 0x0110, but INI still uses 0x0210. OTDR starts with B = 1 and so ends after
// one pass. OUT (C),0 sets HL only to show that no memory is read. Writes carry the slice counter,
// reads do not.
TEST(BusOrder, Ports) {
    // clang-format off
    runCases({
        {"OUT (n),A passes n alone and the counter", {0xD3, 0x00}, [](TestBus& c) { c.regA = 0xFC; },
         {read(0x100, 0xD3), read(0x101, 0x00), portWrite(0x00, 0xFC, kCounter)}},
        {"IN A,(n) passes A x 256 + n", {0xDB, 0x10}, [](TestBus& c) { c.regA = 0x22; c.portValue = 0x5A; },
         {read(0x100, 0xDB), read(0x101, 0x10), portRead(0x2210, 0x5A)}},
        {"OUT (C),E passes BC", {0xED, 0x59}, [](TestBus& c) { c.setBC(0x1234); c.regDE = 0x0077; },
         {read(0x100, 0xED), read(0x101, 0x59), portWrite(0x1234, 0x77, kCounter)}},
        {"OUT (C),0", {0xED, 0x71}, [](TestBus& c) { c.setBC(0x1234); c.regHL = 0x2000; },
         {read(0x100, 0xED), read(0x101, 0x71), portWrite(0x1234, 0x00, kCounter)}},
        {"IN D,(C) passes BC", {0xED, 0x50}, [](TestBus& c) { c.setBC(0x1234); },
         {read(0x100, 0xED), read(0x101, 0x50), portRead(0x1234, 0xFF)}},
        {"OUTI passes the decremented B", {0xED, 0xA3}, [](TestBus& c) { c.setBC(0x0210); c.regHL = 0x2000; c.memory[0x2000] = 0x99; },
         {read(0x100, 0xED), read(0x101, 0xA3), read(0x2000, 0x99), portWrite(0x0110, 0x99, kCounter)}},
        {"INI passes B before its decrement", {0xED, 0xA2}, [](TestBus& c) { c.setBC(0x0210); c.regHL = 0x2000; c.portValue = 0x5A; },
         {read(0x100, 0xED), read(0x101, 0xA2), portRead(0x0210, 0x5A), write(0x2000, 0x5A)}},
        {"OTDR passes the counter of each pass", {0xED, 0xBB}, [](TestBus& c) { c.setBC(0x0110); c.regHL = 0x2000; },
         {read(0x100, 0xED), read(0x101, 0xBB), read(0x2000, 0x00), portWrite(0x0010, 0x00, kCounter)}},
    });
    // clang-format on
}

}  // namespace
}  // namespace zoop::test
