// Instruction results, flags (bits 3 and 5 included), PC, refresh count and T-states,
// as tables of cases: bytes at 0x0100, a starting state, the state expected after a
// number of steps, and the T-states those steps took.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "test_bus.h"

namespace zoop::test {
namespace {

// Runs each table row through one routine: runCases puts the row's bytes into a new TestBus,
// applies the starting state, steps the processor, then checks the T-states and the expected
// state. State serves both ends, so a register left out of a row is simply not looked at, PC
// excepted. The one-letter constants are the bits of the F register and are combined with | in the
// rows. The order inside runCases matters: code bytes go in first, then PC, then the starting
// state, whose memory entries may overwrite the code. InterruptModes steps a TestBus by hand
// because State has no field for the mode.
constexpr int S = 0x80, Z = 0x40, Y = 0x20, H = 0x10, X = 0x08, PV = 0x04, N = 0x02, C = 0x01;
// The high byte is 1 rather than 0, so both halves of a pushed return address can be told from
// empty memory: a three-byte CALL here pushes 0x0103, stored as 03 then 01.
constexpr int kOrigin = 0x0100;

// Registers a case sets or checks; unset ones are neither set nor checked.
struct State {
    // Rows name these fields with designated initializers, which C++ accepts only in declaration
    // order, so moving a field breaks rows that use it. BC is given as b and c, while DE and HL
    // are given as pairs. pc and r have an effect only in an expected state: apply reads neither.
    std::optional<int> a{}, f{}, b{}, c{}, de{}, hl{}, ix{}, iy{}, sp{}, pc{}, r{}, iff1{}, iff2{};
    // In a starting state these bytes are written before the first step; in an expected state they
    // are compared after the last one.
    std::vector<std::pair<int, int>> memory{};  // address, byte
};

// Rows fill this by position, so a new field belongs at the end with a default. A row that sets
// port has to spell out steps as well, as the IN rows do with 12, 1, 0x00.
struct Case {
    std::string name;
    std::vector<int> bytes;
    State start;
    State expect;
    // Total over all the steps, not per instruction: PUSH IY then POP IX expects 29, which is 15 +
    // 14.
    int tstates;
    // Number of step calls, which is not always the number of instructions: a repeating LDDR takes
    // one step per byte copied, and a DD prefix that does not change the next opcode takes a step
    // of its own.
    int steps = 1;
    int port = 0xFF;  // what readPort answers
};

// Writes just the fields that hold a value; the others keep what a new TestBus starts with. F is
// handed over as one byte through unpackF, and check reads it back through packF, so a row can
// state all eight bits as one number.
void apply(TestBus& cpu, const State& s) {
    if (s.a) cpu.regA = *s.a;
    if (s.f) cpu.unpackF(*s.f);
    if (s.b) cpu.regB = *s.b;
    if (s.c) cpu.regC = *s.c;
    if (s.de) cpu.regDE = *s.de;
    if (s.hl) cpu.regHL = *s.hl;
    if (s.ix) cpu.regIX = *s.ix;
    if (s.iy) cpu.regIY = *s.iy;
    if (s.sp) cpu.regSP = *s.sp;
    if (s.iff1) cpu.iff1 = static_cast<uint8_t>(*s.iff1);
    if (s.iff2) cpu.iff2 = static_cast<uint8_t>(*s.iff2);
    // Runs after runCases has placed the instruction bytes, so an entry at the same address
    // replaces the code there. The cast keeps the low 8 bits of the value.
    for (auto [address, value] : s.memory) cpu.memory[address] = static_cast<uint8_t>(value);
}

// A negative value prints as its unsigned form, so -1 gives 0xFFFFFFFF and cannot pass for 0xFFFF.
// With a 32-bit int the longest text is ten characters and the terminator, which fits the buffer.
std::string hex(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// Compares the hex texts instead of the numbers, so a failure prints 0x80 rather than 128. An
// empty want is skipped. EXPECT_EQ lets the run go on, so one wrong instruction reports every
// field that differs.
void expectField(const std::optional<int>& want, int got, const char* name) {
    if (want) {
        EXPECT_EQ(hex(got), hex(*want)) << name;
    }
}

// expectedPc is the address just past the row's bytes, used when the row names no pc of its own.
void check(const TestBus& cpu, const State& s, int expectedPc) {
    expectField(s.a, cpu.regA, "A");
    expectField(s.f, cpu.packF(), "F");
    expectField(s.b, cpu.regB, "B");
    expectField(s.c, cpu.regC, "C");
    expectField(s.de, cpu.regDE, "DE");
    expectField(s.hl, cpu.regHL, "HL");
    expectField(s.ix, cpu.regIX, "IX");
    expectField(s.iy, cpu.regIY, "IY");
    expectField(s.sp, cpu.regSP, "SP");
    expectField(s.r, cpu.getR(), "R");
    expectField(s.iff1, cpu.iff1, "iff1");
    expectField(s.iff2, cpu.iff2, "iff2");
    // PC is compared even in rows that leave it out. JP NZ not taken has three bytes and an empty
    // expected state, so it must end at 0x0103; rows that jump, or stop inside their bytes, have
    // to set .pc.
    expectField(s.pc.value_or(expectedPc), cpu.regPC, "PC");
    for (auto [address, value] : s.memory) {
        // The plain int becomes an optional that holds a value, so a listed byte is compared even
        // when it is 0. The temporary string behind c_str() lives until the call returns.
        expectField(value, cpu.memory[address], ("memory at " + hex(address)).c_str());
    }
}

void runCases(const std::vector<Case>& cases) {
    for (const Case& tc : cases) {
        // Adds the row's name to any failure below, which would otherwise point only at the shared
        // helper lines.
        SCOPED_TRACE(tc.name);
        // A new machine for every row, so no register, memory byte or refresh count carries over
        // and rows can be reordered freely.
        TestBus cpu;
        cpu.portValue = tc.port;
        for (size_t i = 0; i < tc.bytes.size(); ++i) {
            cpu.memory[kOrigin + i] = static_cast<uint8_t>(tc.bytes[i]);
        }
        cpu.regPC = kOrigin;
        apply(cpu, tc.start);
        // The counter is negative while a slice has T-states left, and -1000 keeps the short rows
        // well inside one. HALT uses up what remains, so the start value is part of the result in
        // the DD 76 row: changing it changes that row's T-states and R.
        int sliceCounter = -1000;
        // The counter moves on between steps, so a later step sees what the earlier ones used, as
        // it would in a running slice.
        for (int i = 0; i < tc.steps; ++i) sliceCounter += cpu.step(sliceCounter);
        // Adding back the 1000 leaves the T-states of all steps together.
        EXPECT_EQ(sliceCounter + 1000, tc.tstates) << "T-states";
        check(cpu, tc.expect, kOrigin + static_cast<int>(tc.bytes.size()));
    }
}

// Rows pick operands where a wrong rule gives a different F. CP 28h with A = 0 computes D8h, whose
// bit 5 is clear, so the expected Y can only come from the operand. DAA on 3Ch adds 6 for the low
// digit C and gives 42h; on 9Ah it adds 66h, giving 100h, hence 0 with carry; with N set it
// subtracts, 0Fh - 6 = 09h. INC starts with the carry set and must keep it. NEG sets the carry for
// 80h but clears it for 0.
TEST(Instructions, AccumulatorArithmeticAndFlags) {
    // clang-format off
    runCases({
        {"ADD A,7Fh overflows into the sign", {0xC6, 0x7F}, {.a = 0x01, .f = 0}, {.a = 0x80, .f = S | H | PV}, 7},
        {"SUB 1 from 0 borrows", {0xD6, 0x01}, {.a = 0x00, .f = 0}, {.a = 0xFF, .f = S | Y | H | X | N | C}, 7},
        {"CP takes bits 5 and 3 from the operand", {0xFE, 0x28}, {.a = 0x00, .f = 0}, {.a = 0x00, .f = S | Y | H | X | N | C}, 7},
        {"CP equal", {0xFE, 0x42}, {.a = 0x42, .f = 0}, {.a = 0x42, .f = Z | N}, 7},
        {"ADC adds the carry into H", {0xCE, 0x0F}, {.a = 0x00, .f = C}, {.a = 0x10, .f = H}, 7},
        {"SBC A,B subtracts the carry", {0x98}, {.a = 0x10, .f = C, .b = 0x0F}, {.a = 0x00, .f = Z | H | N}, 4},
        {"AND sets H and parity", {0xE6, 0x0F}, {.a = 0x3C, .f = C | N}, {.a = 0x0C, .f = H | X | PV}, 7},
        {"XOR A clears A", {0xAF}, {.a = 0x5A, .f = S | C}, {.a = 0x00, .f = Z | PV}, 4},
        {"OR (HL) reads memory", {0xB6}, {.a = 0x01, .f = 0, .hl = 0x2000, .memory = {{0x2000, 0x80}}}, {.a = 0x81, .f = S | PV}, 7},
        {"DAA after 15h + 27h", {0x27}, {.a = 0x3C, .f = 0}, {.a = 0x42, .f = H | PV}, 4},
        {"DAA on 9Ah wraps to 0", {0x27}, {.a = 0x9A, .f = 0}, {.a = 0x00, .f = Z | H | PV | C}, 4},
        {"DAA after a subtraction", {0x27}, {.a = 0x0F, .f = N | H}, {.a = 0x09, .f = X | PV | N}, 4},
        {"INC of 7Fh", {0x3C}, {.a = 0x7F, .f = C}, {.a = 0x80, .f = S | H | PV | C}, 4},
        {"DEC of 80h", {0x3D}, {.a = 0x80, .f = 0}, {.a = 0x7F, .f = Y | H | X | PV | N}, 4},
        {"INC (HL) keeps the carry", {0x34}, {.f = C, .hl = 0x2000, .memory = {{0x2000, 0xFF}}}, {.f = Z | H | C, .memory = {{0x2000, 0x00}}}, 11},
        {"NEG of 80h", {0xED, 0x44}, {.a = 0x80, .f = 0}, {.a = 0x80, .f = S | PV | N | C}, 8},
        {"NEG of 0", {0xED, 0x44}, {.a = 0x00, .f = C}, {.a = 0x00, .f = Z | N}, 8},
        {"NEG of 1 (undocumented ED 7C)", {0xED, 0x7C}, {.a = 0x01, .f = 0}, {.a = 0xFF, .f = S | Y | H | X | N | C}, 8},
    });
    // clang-format on
}

// These instructions change only part of F, so several rows start with flags that must survive or
// vanish. RLCA turns 81h into 03h yet keeps S and Z, which do not describe the result. RRA shifts
// 50h right to 28h and brings the carry into bit 7, giving A8h: Y and X follow the result, since
// 50h has neither bit, and S stays clear although bit 7 is set.
TEST(Instructions, AccumulatorOnlyAndCarryFlag) {
    // clang-format off
    runCases({
        {"SCF takes bits 5 and 3 from A", {0x37}, {.a = 0x28, .f = H | N}, {.f = Y | X | C}, 4},
        {"CCF with carry: H takes the old carry", {0x3F}, {.a = 0x00, .f = C | N}, {.f = H}, 4},
        {"CCF without carry", {0x3F}, {.a = 0x28, .f = H}, {.f = Y | X | C}, 4},
        {"CPL", {0x2F}, {.a = 0x5A, .f = 0}, {.a = 0xA5, .f = Y | H | N}, 4},
        {"RLCA keeps S, Z and PV", {0x07}, {.a = 0x81, .f = S | Z | PV | H | N}, {.a = 0x03, .f = S | Z | PV | C}, 4},
        {"RRCA", {0x0F}, {.a = 0x01, .f = 0}, {.a = 0x80, .f = C}, 4},
        {"RLA through the carry", {0x17}, {.a = 0x80, .f = C}, {.a = 0x01, .f = C}, 4},
        {"RRA through the carry", {0x1F}, {.a = 0x50, .f = C}, {.a = 0xA8, .f = Y | X}, 4},
    });
    // clang-format on
}

// ADD leaves S, Z and PV as they were, while ADC and SBC set them from the 16-bit result. H is the
// carry out of bit 11: 0FFFh + 1 = 1000h sets it. Doubling A800h gives 15000h, so 5000h stays and
// C is set. 7FFFh plus the carry is 8000h, a signed overflow, so PV is set.
TEST(Instructions, SixteenBitArithmetic) {
    // clang-format off
    runCases({
        {"ADD HL,DE carries out of bit 11", {0x19}, {.f = S | Z | PV, .de = 0x0001, .hl = 0x0FFF}, {.f = S | Z | PV | H, .hl = 0x1000}, 11},
        {"ADD HL,HL carries out of bit 15", {0x29}, {.f = 0, .hl = 0xA800}, {.f = H | C, .hl = 0x5000}, 11},
        {"SBC HL,HL with carry", {0xED, 0x62}, {.f = C, .hl = 0x1234}, {.f = S | Y | H | X | N | C, .hl = 0xFFFF}, 15},
        {"ADC HL,BC overflows", {0xED, 0x4A}, {.f = C, .b = 0x00, .c = 0x00, .hl = 0x7FFF}, {.f = S | H | PV, .hl = 0x8000}, 15},
        {"SBC HL,DE to zero", {0xED, 0x52}, {.f = 0, .de = 0x1234, .hl = 0x1234}, {.f = Z | N, .hl = 0x0000}, 15},
        {"INC BC wraps without flags", {0x03}, {.f = 0, .b = 0xFF, .c = 0xFF}, {.f = 0, .b = 0, .c = 0}, 6},
        {"DEC SP wraps", {0x3B}, {.sp = 0x0000}, {.sp = 0xFFFF}, 6},
    });
    // clang-format on
}

// Relative jumps count from the address after the instruction: 0102h + 10h = 0112h, and FEh is -2,
// back to 0100h. DJNZ decrements before it tests, so B = 0 becomes FFh and loops. T-states depend
// on the outcome for JR (12 or 7), CALL (17 or 10) and RET (11 or 5), but not for JP. The RETI and
// RETN rows give no stack bytes, so their pc of 0 relies on a new TestBus holding zeros there.
TEST(Instructions, JumpsCallsAndReturns) {
    // clang-format off
    runCases({
        {"JP NZ not taken", {0xC2, 0x34, 0x12}, {.f = Z}, {}, 10},
        {"JP NZ taken", {0xC2, 0x34, 0x12}, {.f = 0}, {.pc = 0x1234}, 10},
        {"JR back to itself", {0x18, 0xFE}, {}, {.pc = kOrigin}, 12},
        {"JR C taken forward", {0x38, 0x10}, {.f = C}, {.pc = 0x0112}, 12},
        {"JR NZ not taken", {0x20, 0x10}, {.f = Z}, {}, 7},
        {"DJNZ with B = 1 falls through", {0x10, 0xFE}, {.b = 1}, {.b = 0}, 8},
        {"DJNZ with B = 0 loops", {0x10, 0xFE}, {.b = 0}, {.b = 0xFF, .pc = kOrigin}, 13},
        {"CALL pushes the return address", {0xCD, 0x00, 0x30}, {.sp = 0x9000}, {.sp = 0x8FFE, .pc = 0x3000, .memory = {{0x8FFE, 0x03}, {0x8FFF, 0x01}}}, 17},
        {"CALL PE not taken", {0xEC, 0x00, 0x30}, {.f = 0, .sp = 0x9000}, {.sp = 0x9000}, 10},
        {"CALL M taken", {0xFC, 0x00, 0x30}, {.f = S, .sp = 0x9000}, {.sp = 0x8FFE, .pc = 0x3000}, 17},
        {"RET P taken", {0xF0}, {.f = 0, .sp = 0x8FFE, .memory = {{0x8FFE, 0x34}, {0x8FFF, 0x12}}}, {.sp = 0x9000, .pc = 0x1234}, 11},
        {"RET PO not taken", {0xE0}, {.f = PV, .sp = 0x8FFE}, {.sp = 0x8FFE}, 5},
        {"RST 28h", {0xEF}, {.sp = 0x9000}, {.sp = 0x8FFE, .pc = 0x0028, .memory = {{0x8FFE, 0x01}, {0x8FFF, 0x01}}}, 11},
        {"JP (HL)", {0xE9}, {.hl = 0x4321}, {.pc = 0x4321}, 4},
        {"RETI leaves iff1 alone", {0xED, 0x4D}, {.sp = 0x8FFE, .iff1 = 0, .iff2 = 1}, {.pc = 0x0000, .iff1 = 0, .iff2 = 1}, 14},
        {"RETN copies iff2 to iff1", {0xED, 0x45}, {.sp = 0x8FFE, .iff1 = 0, .iff2 = 1}, {.pc = 0x0000, .iff1 = 1, .iff2 = 1}, 14},
    });
    // clang-format on
}

// Words are stored low byte first, and the second byte's address wraps: LD HL,(FFFFh) takes its
// high byte from 0000h. LD H,(HL) must finish its read before H changes. The AF rows use bits 5
// and 3, which have to survive being packed and unpacked. The exchange rows run two steps, so the
// values go to the alternate set and come back whole.
TEST(Instructions, LoadsExchangesAndStack) {
    // clang-format off
    runCases({
        {"LD (nn),HL", {0x22, 0x00, 0x40}, {.hl = 0xBEEF}, {.memory = {{0x4000, 0xEF}, {0x4001, 0xBE}}}, 16},
        {"LD HL,(nn) wraps at FFFFh", {0x2A, 0xFF, 0xFF}, {.memory = {{0xFFFF, 0x34}, {0x0000, 0x12}}}, {.hl = 0x1234}, 16},
        {"LD A,(nn)", {0x3A, 0x00, 0x40}, {.memory = {{0x4000, 0x99}}}, {.a = 0x99}, 13},
        {"LD H,(HL) uses HL before the load", {0x66}, {.hl = 0x4000, .memory = {{0x4000, 0x12}}}, {.hl = 0x1200}, 7},
        {"LD (HL),n", {0x36, 0x5A}, {.hl = 0x4000}, {.memory = {{0x4000, 0x5A}}}, 10},
        {"LD E,D", {0x5A}, {.de = 0x12FF}, {.de = 0x1212}, 4},
        {"EX DE,HL", {0xEB}, {.de = 0x1111, .hl = 0x2222}, {.de = 0x2222, .hl = 0x1111}, 4},
        {"EX (SP),HL", {0xE3}, {.hl = 0x1234, .sp = 0x9000, .memory = {{0x9000, 0x78}, {0x9001, 0x56}}}, {.hl = 0x5678, .sp = 0x9000, .memory = {{0x9000, 0x34}, {0x9001, 0x12}}}, 19},
        {"POP AF sets every flag bit", {0xF1}, {.sp = 0x9000, .memory = {{0x9000, 0xFF}, {0x9001, 0x12}}}, {.a = 0x12, .f = 0xFF, .sp = 0x9002}, 10},
        {"PUSH AF packs F", {0xF5}, {.a = 0x12, .f = Y | X, .sp = 0x9000}, {.sp = 0x8FFE, .memory = {{0x8FFE, 0x28}, {0x8FFF, 0x12}}}, 11},
        {"LD SP,HL", {0xF9}, {.hl = 0x4321}, {.sp = 0x4321}, 6},
        {"EX AF,AF' twice", {0x08, 0x08}, {.a = 0x12, .f = Y | X | C}, {.a = 0x12, .f = Y | X | C}, 8, 2},
        {"EXX twice", {0xD9, 0xD9}, {.b = 1, .c = 2, .de = 0x0304, .hl = 0x0506}, {.b = 1, .c = 2, .de = 0x0304, .hl = 0x0506}, 8, 2},
        {"DI then EI", {0xF3, 0xFB}, {.iff1 = 0, .iff2 = 0}, {.iff1 = 1, .iff2 = 1}, 8, 2},
    });
    // clang-format on
}

// BIT sets Z and PV together when the tested bit is clear, sets S only for a set bit 7, and leaves
// the carry alone. SRA repeats bit 7, so 81h becomes C0h with the old bit 0 in C. The prefix
// counts as a fetch of its own, hence r = 2 in the first row. Operations that write (HL) back take
// 15 T-states and BIT takes 12. RL D expects E unchanged, because both live in one regDE.
TEST(Instructions, CbGroup) {
    // clang-format off
    runCases({
        {"SLL A sets bit 0", {0xCB, 0x37}, {.a = 0x80, .f = 0}, {.a = 0x01, .f = C, .r = 2}, 8},
        {"SRA (HL) keeps bit 7", {0xCB, 0x2E}, {.f = 0, .hl = 0x2000, .memory = {{0x2000, 0x81}}}, {.f = S | PV | C, .memory = {{0x2000, 0xC0}}}, 15},
        {"BIT 0,(HL) takes bits 5 and 3 from the byte", {0xCB, 0x46}, {.f = 0, .hl = 0x2000, .memory = {{0x2000, 0x28}}}, {.f = Z | Y | H | X | PV}, 12},
        {"BIT 7,(HL) keeps the carry", {0xCB, 0x7E}, {.f = C, .hl = 0x2000, .memory = {{0x2000, 0xA8}}}, {.f = S | Y | H | X | C}, 12},
        {"BIT 7,A", {0xCB, 0x7F}, {.a = 0x80, .f = 0}, {.f = S | H}, 8},
        {"BIT 6,B clear", {0xCB, 0x70}, {.f = 0, .b = 0xBF}, {.f = Z | Y | H | X | PV}, 8},
        {"RES 0,(HL) leaves the flags", {0xCB, 0x86}, {.f = 0xFF, .hl = 0x2000, .memory = {{0x2000, 0xFF}}}, {.f = 0xFF, .memory = {{0x2000, 0xFE}}}, 15},
        {"SET 7,L", {0xCB, 0xFD}, {.f = 0, .hl = 0x1200}, {.f = 0, .hl = 0x1280}, 8},
        {"RL D through the carry", {0xCB, 0x12}, {.f = C, .de = 0x8000}, {.f = C, .de = 0x0100}, 8},
        {"RR E", {0xCB, 0x1B}, {.f = 0, .de = 0x0001}, {.f = Z | PV | C, .de = 0x0000}, 8},
        {"SRL H", {0xCB, 0x3C}, {.f = 0, .hl = 0xFF00}, {.f = Y | X | C, .hl = 0x7F00}, 8},
        {"RRC C", {0xCB, 0x09}, {.f = 0, .c = 0x01}, {.f = S | C, .c = 0x80}, 8},
    });
    // clang-format on
}

// LD R,A stores 85h, and the two fetches of LD A,R count it up to 87h before it is read; PV then
// copies iff2. RLD moves digits in a ring: with A = 7Ah and memory 31h, the 3 goes to A, the 1
// moves up and the A comes in below, giving 73h and 1Ah. A repeating step takes 21 T-states and
// leaves PC on the instruction, the final one takes 16, so two steps make 37. The OTIR row stops
// after one step and therefore names its pc.
TEST(Instructions, EdGroup) {
    // clang-format off
    runCases({
        {"LD R,A then LD A,R", {0xED, 0x4F, 0xED, 0x5F}, {.a = 0x85, .f = 0, .iff2 = 1}, {.a = 0x87, .f = S | PV, .r = 0x87}, 18, 2},
        {"LD A,I copies iff2", {0xED, 0x57}, {.a = 0x00, .f = C, .iff2 = 0}, {.a = 0x00, .f = Z | C}, 9},
        {"RRD", {0xED, 0x67}, {.a = 0x84, .f = 0, .hl = 0x2000, .memory = {{0x2000, 0x20}}}, {.a = 0x80, .f = S, .memory = {{0x2000, 0x42}}}, 18},
        {"RLD", {0xED, 0x6F}, {.a = 0x7A, .f = 0, .hl = 0x2000, .memory = {{0x2000, 0x31}}}, {.a = 0x73, .f = Y, .memory = {{0x2000, 0x1A}}}, 18},
        {"RLD parity ignores iff2", {0xED, 0x6F}, {.a = 0x00, .f = 0, .hl = 0x2000, .iff2 = 0, .memory = {{0x2000, 0x31}}}, {.a = 0x03, .f = PV, .memory = {{0x2000, 0x10}}}, 18},
        {"IN (C) sets flags only", {0xED, 0x70}, {.a = 0x11, .f = S | C, .b = 0x12, .c = 0x34}, {.a = 0x11, .f = Z | PV | C, .b = 0x12, .c = 0x34}, 12, 1, 0x00},
        {"IN H,(C)", {0xED, 0x60}, {.f = 0, .hl = 0x0000}, {.f = S | Y | X, .hl = 0xA800}, 12, 1, 0xA8},
        {"LD (nn),SP", {0xED, 0x73, 0x00, 0x40}, {.sp = 0xBEEF}, {.memory = {{0x4000, 0xEF}, {0x4001, 0xBE}}}, 20},
        {"LD BC,(nn)", {0xED, 0x4B, 0x00, 0x40}, {.memory = {{0x4000, 0x34}, {0x4001, 0x12}}}, {.b = 0x12, .c = 0x34}, 20},
        {"ED 00 is a NOP", {0xED, 0x00}, {.a = 0x12, .f = 0xFF}, {.a = 0x12, .f = 0xFF, .r = 2}, 8},
        {"ED 77 is a NOP", {0xED, 0x77}, {.f = 0}, {.f = 0}, 8},
        {"ED FF is a NOP", {0xED, 0xFF}, {.f = 0}, {.f = 0}, 8},
        {"LDI", {0xED, 0xA0}, {.f = 0xFF, .b = 0, .c = 2, .de = 0x3000, .hl = 0x2000, .memory = {{0x2000, 0x77}}}, {.f = S | Z | Y | X | PV | C, .b = 0, .c = 1, .de = 0x3001, .hl = 0x2001, .memory = {{0x3000, 0x77}}}, 16},
        {"LDDR copies until BC is 0", {0xED, 0xB8}, {.f = 0xFF, .b = 0, .c = 2, .de = 0x3001, .hl = 0x2001, .memory = {{0x2000, 0x11}, {0x2001, 0x22}}}, {.f = S | Z | Y | X | C, .b = 0, .c = 0, .de = 0x2FFF, .hl = 0x1FFF, .memory = {{0x3000, 0x11}, {0x3001, 0x22}}}, 37, 2},
        {"CPIR stops on a match", {0xED, 0xB1}, {.a = 0x22, .f = 0, .b = 0, .c = 5, .hl = 0x2000, .memory = {{0x2000, 0x11}, {0x2001, 0x22}}}, {.f = Z | Y | PV | N, .b = 0, .c = 3, .hl = 0x2002}, 37, 2},
        {"CPD half borrow and bits of m", {0xED, 0xA9}, {.a = 0x10, .f = C, .b = 0, .c = 1, .hl = 0x2000, .memory = {{0x2000, 0x08}}}, {.f = X | H | N | C, .c = 0, .hl = 0x1FFF}, 16},
        {"INI", {0xED, 0xA2}, {.f = S | C, .b = 2, .c = 0x10, .hl = 0x2000}, {.f = S | N | C, .b = 1, .hl = 0x2001, .memory = {{0x2000, 0x5A}}}, 16, 1, 0x5A},
        {"IND reaching B = 0", {0xED, 0xAA}, {.f = 0, .b = 1, .c = 0x10, .hl = 0x2000}, {.f = Z | N, .b = 0, .hl = 0x1FFF}, 16},
        {"OTIR sets Z on a repeating step", {0xED, 0xB3}, {.f = 0, .b = 2, .c = 0x10, .hl = 0x2000}, {.f = Z | N, .b = 1, .hl = 0x2001, .pc = kOrigin}, 21},
    });
    // clang-format on
}

TEST(Instructions, InterruptModes) {
    TestBus cpu;
    // Nothing else sets PC here: load also points it at the first byte. Each pair is an ED opcode
    // that selects an interrupt mode.
    cpu.load(kOrigin, {0xED, 0x76, 0xED, 0x7E, 0xED, 0x6E});
    const int expected[] = {1, 2, 0};
    for (int mode : expected) {
        // The 8 also shows that 76h after ED is not run as HALT, which would use up the rest of
        // the slice.
        EXPECT_EQ(cpu.step(-1000), 8);
        EXPECT_EQ(cpu.interruptMode, mode);
    }
}

// Displacements are signed and the address wraps: FBh is -5, and 0000h - 1 is FFFFh. With a memory
// operand, H and L stay the real registers; without one they become halves of IX or IY. A prefix
// with no effect on the next opcode is a 4 T-state step that counts one refresh. In the DD 76 row
// it leaves 996 T-states, which HALT uses as 249 refreshes, so R is 250 & 7Fh = 122.
TEST(Instructions, IndexGroup) {
    // clang-format off
    runCases({
        {"LD A,(IX+5)", {0xDD, 0x7E, 0x05}, {.ix = 0x7000, .memory = {{0x7005, 0x5A}}}, {.a = 0x5A, .r = 2}, 19},
        {"LD A,(IY-5)", {0xFD, 0x7E, 0xFB}, {.iy = 0x7000, .memory = {{0x6FFB, 0xA5}}}, {.a = 0xA5}, 19},
        {"LD (IX-1),n wraps to FFFFh", {0xDD, 0x36, 0xFF, 0x42}, {.ix = 0x0000}, {.memory = {{0xFFFF, 0x42}}}, 19},
        {"LD H,(IX+2) loads the real H", {0xDD, 0x66, 0x02}, {.hl = 0x0000, .ix = 0x7000, .memory = {{0x7002, 0x99}}}, {.hl = 0x9900, .ix = 0x7000}, 19},
        {"LD (IY+0),L stores the real L", {0xFD, 0x75, 0x00}, {.hl = 0x1234, .iy = 0x7000}, {.memory = {{0x7000, 0x34}}}, 19},
        {"INC IXH", {0xDD, 0x24}, {.f = 0, .ix = 0x7FFF}, {.f = S | H | PV, .ix = 0x80FF}, 8},
        {"DEC IYL", {0xFD, 0x2D}, {.f = C, .iy = 0x1201}, {.f = Z | N | C, .iy = 0x1200}, 8},
        {"LD IXH,IXL", {0xDD, 0x65}, {.ix = 0x1234}, {.ix = 0x3434}, 8},
        {"LD B,IYH", {0xFD, 0x44}, {.b = 0, .iy = 0xAB00}, {.b = 0xAB}, 8},
        {"LD IXL,n", {0xDD, 0x2E, 0x77}, {.ix = 0x1200}, {.ix = 0x1277}, 11},
        {"ADD A,IXL", {0xDD, 0x85}, {.a = 0x01, .f = 0, .ix = 0x00FF}, {.a = 0x00, .f = Z | H | C}, 8},
        {"CP (IY+1)", {0xFD, 0xBE, 0x01}, {.a = 0x10, .f = 0, .iy = 0x7000, .memory = {{0x7001, 0x28}}}, {.a = 0x10, .f = S | Y | H | X | N | C}, 19},
        {"INC (IX+3)", {0xDD, 0x34, 0x03}, {.f = 0, .ix = 0x7000, .memory = {{0x7003, 0x7F}}}, {.f = S | H | PV, .memory = {{0x7003, 0x80}}}, 23},
        {"ADD IX,IX", {0xDD, 0x29}, {.f = 0, .ix = 0x8800}, {.f = H | C, .ix = 0x1000}, 15},
        {"ADD IY,SP", {0xFD, 0x39}, {.f = 0, .iy = 0x0001, .sp = 0x2FFF}, {.f = Y | H, .iy = 0x3000}, 15},
        {"LD (nn),IY", {0xFD, 0x22, 0x00, 0x40}, {.iy = 0xBEEF}, {.memory = {{0x4000, 0xEF}, {0x4001, 0xBE}}}, 20},
        {"EX (SP),IX", {0xDD, 0xE3}, {.ix = 0x1234, .sp = 0x9000, .memory = {{0x9000, 0x78}, {0x9001, 0x56}}}, {.ix = 0x5678, .memory = {{0x9000, 0x34}, {0x9001, 0x12}}}, 23},
        {"PUSH IY then POP IX", {0xFD, 0xE5, 0xDD, 0xE1}, {.ix = 0, .iy = 0x4321, .sp = 0x9000}, {.ix = 0x4321, .sp = 0x9000}, 29, 2},
        {"JP (IY)", {0xFD, 0xE9}, {.iy = 0x4321}, {.pc = 0x4321}, 8},
        {"LD SP,IX", {0xDD, 0xF9}, {.ix = 0x4321}, {.sp = 0x4321}, 10},
        {"DD 00: the prefix is a NOP, then the NOP", {0xDD, 0x00}, {}, {.r = 2}, 8, 2},
        {"DD 00 first step stops at the 00", {0xDD, 0x00}, {}, {.pc = kOrigin + 1, .r = 1}, 4},
        {"DD FD 21: IY is loaded, IX unchanged", {0xDD, 0xFD, 0x21, 0x34, 0x12}, {.ix = 0x1111, .iy = 0}, {.ix = 0x1111, .iy = 0x1234, .r = 3}, 18, 2},
        {"DD 76: HALT runs after the prefix", {0xDD, 0x76}, {}, {.r = (1 + 249) & 0x7F}, 1000, 2},
        {"DD ED 00: the ED instruction runs after the prefix", {0xDD, 0xED, 0x00}, {.ix = 0x1111}, {.ix = 0x1111, .r = 3}, 12, 2},
        {"DD 09 uses BC", {0xDD, 0x09}, {.f = 0, .b = 0x00, .c = 0x01, .ix = 0x0FFF}, {.f = H, .ix = 0x1000}, 15},
        {"LD IXL,IXH leaves HL alone", {0xDD, 0x6C}, {.hl = 0x0000, .ix = 0xAB12}, {.hl = 0x0000, .ix = 0xABAB}, 8},
    });
    // clang-format on
}

// The displacement comes before the operation byte, and neither counts as a refresh, so r is 2.
// When the low three bits of the operation are not 6, the result goes to memory and to that
// register: RLC of 80h leaves 01h in both places. H there is the real H, not IYH. BIT writes
// nothing, so the 7F encoding leaves A at 0 and takes 20 T-states, not 23.
TEST(Instructions, IndexedBitGroup) {
    // clang-format off
    runCases({
        {"RLC (IX+5)", {0xDD, 0xCB, 0x05, 0x06}, {.f = 0, .b = 0x00, .ix = 0x7000, .memory = {{0x7005, 0x80}}}, {.f = C, .b = 0x00, .r = 2, .memory = {{0x7005, 0x01}}}, 23},
        {"RLC (IX+5) copied to B", {0xDD, 0xCB, 0x05, 0x00}, {.f = 0, .b = 0x00, .ix = 0x7000, .memory = {{0x7005, 0x80}}}, {.f = C, .b = 0x01, .memory = {{0x7005, 0x01}}}, 23},
        {"SET 0,(IY-1) copied to the real H", {0xFD, 0xCB, 0xFF, 0xC4}, {.hl = 0x0000, .iy = 0x7001, .memory = {{0x7000, 0x80}}}, {.hl = 0x8100, .iy = 0x7001, .memory = {{0x7000, 0x81}}}, 23},
        {"RES 7,(IX+0) copied to A", {0xDD, 0xCB, 0x00, 0xBF}, {.a = 0, .f = 0xFF, .ix = 0x7000, .memory = {{0x7000, 0xFF}}}, {.a = 0x7F, .f = 0xFF, .memory = {{0x7000, 0x7F}}}, 23},
        {"BIT 0,(IX+5) takes bits 5 and 3 from the byte", {0xDD, 0xCB, 0x05, 0x46}, {.f = 0, .ix = 0x7000, .memory = {{0x7005, 0x28}}}, {.f = Z | Y | H | X | PV, .memory = {{0x7005, 0x28}}}, 20},
        {"BIT 7,(IY+0) (undocumented 7F encoding)", {0xFD, 0xCB, 0x00, 0x7F}, {.a = 0x00, .f = 0, .iy = 0x7000, .memory = {{0x7000, 0x80}}}, {.a = 0x00, .f = S | H}, 20},
        {"SLL (IX+1)", {0xDD, 0xCB, 0x01, 0x36}, {.f = 0, .ix = 0x7000, .memory = {{0x7001, 0x01}}}, {.f = PV, .memory = {{0x7001, 0x03}}}, 23},
    });
    // clang-format on
}

}  // namespace
}  // namespace zoop::test
