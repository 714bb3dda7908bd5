// A test fixture whose test runs in a scratch folder of its own, the current directory,
// for tests that write ROM files and load them by their relative names. A file holds
// given bytes (writeFile), one byte repeated (writeRom), or bytes counting up from a
// seed (writeCountingRom), which holdsCountingRom finds again in a memory image.
//
//     TEST_F(RomFolder, AShortFileFails) { writeRom("quarble.6E", 4095, 1); ... }
//     writeCountingRom("game.1a", 0x800, 7);  ...  holdsCountingRom(board, 0x1000, 0x800, 7)
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/scratch_folder.h"

namespace zoop::testing {

class RomFolder : public ::testing::Test {
protected:
    void writeFile(const std::string& name, std::string_view bytes) const {
        folder.writeFile(name, bytes);
    }
    void writeRom(const std::string& name, int size, char fill) const {
        folder.writeRom(name, size, fill);
    }
    // A file whose byte i is (seed + i) & 0xFF.
    void writeCountingRom(const std::string& name, int size, int seed) const {
        std::string bytes(static_cast<size_t>(size), '\0');
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((seed + i) & 0xFF);
        folder.writeFile(name, bytes);
    }
    // Whether the machine's memory holds the bytes of writeCountingRom(_, size, seed)
    // from address on.
    template <class Machine>
    static bool holdsCountingRom(const Machine& machine, int address, int size, int seed) {
        for (int i = 0; i < size; ++i) {
            if (machine.memory[address + i] != ((seed + i) & 0xFF)) return false;
        }
        return true;
    }

    ScratchFolder folder;
};

}  // namespace zoop::testing
