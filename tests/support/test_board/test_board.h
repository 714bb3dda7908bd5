// TestBoard — a small board of our own that stands in for the real ones in the shell
// tests, the end-to-end test and the test runner's "test" board
// (tests/tools/run/test_board_run.cpp).
//
// Memory map:
//   0000-00FF  program ROM, one 256-byte file "zooptest.rom"; processor writes ignored
//   F100, F101 input latch bytes (active low: a held key reads 0)
//   anything else: plain memory image bytes
// Keys (active low): Up 38, Left 37, Right 39, Down 40 -> F100 bits 0..3;
// '1' 49 -> F101 bit 5; '3' 51 -> F100 bit 5; with the full key layout also
// Ctrl 17 -> F101 bit 0 and 'Z' 90 -> F101 bit 1.
// Every second interrupt hook call draws a frame: the background from the first
// sheet, and a 4 x 4 marker from the second sheet, which moves one pixel per frame
// in the direction of each arrow held (read from the latch copy the demo program
// keeps at 8000). No interrupt is ever delivered.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

class TestBoard : public ArcadeMachine {
public:
    static constexpr int kLatch0 = 0xF100;
    static constexpr int kLatch1 = 0xF101;
    static constexpr int kLatchCopy = 0x8000;  // where the demo program copies latch 0
    static constexpr const char* kRomFile = "zooptest.rom";
    static constexpr int kRomSize = 0x100;
    static constexpr std::array<RomChunk, 1> kRomTable{{{kRomFile, 0x0000, kRomSize}}};

    explicit TestBoard(BindingLayout layout = kArrowDigitLayout);

    int readByte(int address) override;
    void writeByte(int address, int value) override;
    int interruptCheck() override;
    bool loadRoms() override;

    // Counted on the emulation thread; read after it has been joined.
    int framesRendered = 0;
    int markerX = 26;
    int markerY = 34;

private:
    void renderFrame();
};

}  // namespace zoop
