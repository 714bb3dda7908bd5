// Runs the instruction exerciser (a CP/M program) one instruction at a time, with the
// two console calls of the BDOS served at address 5, and requires every group to pass.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/z80.h"

namespace {

constexpr int kLoadAddress = 0x0100;
constexpr int kBdosEntry = 0x0005;
constexpr int kStackTop = 0xF000;

std::vector<uint8_t> readProgram(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Exerciser, EveryGroupPasses) {
    // The exerciser is part of the source tree (tests/core/data/).
    const std::string path = ZOOP_EXERCISER_FILE;
    const std::vector<uint8_t> program = readProgram(path);
    ASSERT_FALSE(program.empty()) << "cannot read the exerciser file " << path;
    ASSERT_LE(program.size(), size_t{kStackTop - kLoadAddress - 0x1000})
        << "exerciser file too large";

    zoop::Z80 cpu(4.0);
    cpu.reset();
    for (size_t i = 0; i < program.size(); ++i) cpu.memory[kLoadAddress + i] = program[i];
    cpu.memory[kBdosEntry] = 0xC9;  // RET; the program takes its stack from the word at 6
    cpu.memory[kBdosEntry + 1] = kStackTop & 0xFF;
    cpu.memory[kBdosEntry + 2] = kStackTop >> 8;
    cpu.regPC = kLoadAddress;
    cpu.regSP = kStackTop;

    std::string output;
    std::string line;
    auto put = [&](char c) {
        output += c;
        if (c == '\n') {
            std::cout << line << std::endl;
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    };

    int sliceCounter = -cpu.sliceCycles;
    for (;;) {
        // The program enables interrupts, but this machine has no interrupt source.
        if (sliceCounter >= 0) sliceCounter -= cpu.sliceCycles;
        if (cpu.regPC == kBdosEntry) {
            if (cpu.regC == 2) {
                put(static_cast<char>(cpu.getE()));
            } else if (cpu.regC == 9) {
                for (int a = cpu.regDE; cpu.memory[a & 0xFFFF] != '$'; ++a) {
                    put(static_cast<char>(cpu.memory[a & 0xFFFF]));
                }
            }
        }
        if (cpu.regPC == 0) break;
        sliceCounter += cpu.step(sliceCounter);
    }
    if (!line.empty()) std::cout << line << std::endl;

    EXPECT_NE(output.find("Tests complete"), std::string::npos);
    EXPECT_EQ(output.find("ERROR"), std::string::npos);
}

}  // namespace
