// A test fixture whose test runs in a scratch folder of its own, for board tests that
// write ROM files and load them by their relative names.
//
//     TEST_F(RomFolder, AShortFileFails) { writeRom("quarble.6E", 4095, 1); ... }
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
    ScratchFolder folder;
};

}  // namespace zoop::testing
