// The fixture of the ROM loading tests: a machine and a fresh scratch folder, which
// is the current directory, with helpers to write a ROM file of known bytes and to
// check where they landed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "machine/arcade_machine.h"
#include "tests/support/scratch_folder.h"

namespace zoop::testing {

class TestMachine : public ArcadeMachine {
public:
    TestMachine() : ArcadeMachine(3.0, kArrowDigitLayout) {}
};

// Runs each test in a fresh scratch folder, which is the current directory.
class RomFolder : public ::testing::Test {
protected:
    // A file whose byte i is (seed + i) & 0xFF.
    static void writeFile(const std::string& name, int size, int seed) {
        std::ofstream out(name, std::ios::binary);
        for (int i = 0; i < size; ++i) out.put(static_cast<char>((seed + i) & 0xFF));
    }
    static bool holds(const TestMachine& m, int address, int size, int seed) {
        for (int i = 0; i < size; ++i) {
            if (m.memory[address + i] != ((seed + i) & 0xFF)) return false;
        }
        return true;
    }

    ScratchFolder folder;
    TestMachine m;
};

}  // namespace zoop::testing
