// Shared fixture of the shell tests: the test board's program run over the headless
// host, in a scratch folder (tests/support/) that holds (or lacks) the test ROM.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "shell/app.h"
#include "shell/host/headless/headless_host.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_board/test_board.h"
#include "tests/support/test_board/test_program.h"

namespace zoop::testing {

// The demo program of the test board: copies latch 0 to 8000 and counts at 8002.
//     ld sp,0FF00h / loop: ld a,(0F100h) / ld (8000h),a / ld hl,(8002h) / inc hl /
//     ld (8002h),hl / jr loop
inline constexpr std::array<uint8_t, 18> kTestRom = {
    0x31, 0x00, 0xFF, 0x3A, 0x00, 0xF1, 0x32, 0x00, 0x80,
    0x2A, 0x02, 0x80, 0x23, 0x22, 0x02, 0x80, 0x18, 0xF1,
};

// A scratch folder made the current directory for the life of the object, holding
// the test ROM or not.
class RomFolder : public ScratchFolder {
public:
    explicit RomFolder(bool withRom) {
        if (!withRom) return;
        std::string image(TestBoard::kRomSize, '\0');
        std::copy(kTestRom.begin(), kTestRom.end(), image.begin());
        writeFile(TestBoard::kRomFile, image);
    }
};

inline int runTestProgram(HeadlessHost& host, TestBoard& board,
                          const ProgramTable& program = testProgram,
                          const AppOptions& options = {}) {
    return runApp(host, program, testResources(), board, options);
}

}  // namespace zoop::testing
