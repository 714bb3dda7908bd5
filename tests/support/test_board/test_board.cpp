/*
 * Runs a board simple enough for tests to predict. Key bindings set bits in two latch bytes, and
 * readByte and writeByte send those two addresses to the latches and others to plain memory.
 * interruptCheck counts hook calls and, when one is due, has renderFrame move the marker and draw.
 * The marker follows the latch copy in memory, not the latches themselves, so it moves only if the
 * running program keeps that copy up to date.
 */
#include "tests/support/test_board/test_board.h"

#include <algorithm>
#include <mutex>

namespace zoop {

namespace {

constexpr double kTestClockMHz = 1.0;  // 20000 T-states per slice
constexpr int kRenderDivisor = 2;
constexpr int kMarkerSize = 4;

// Latch 0 bits, active low.
constexpr int kUpBit = 0x01;
constexpr int kLeftBit = 0x02;
constexpr int kRightBit = 0x04;
constexpr int kDownBit = 0x08;

}  // namespace

TestBoard::TestBoard(BindingLayout layout) : ArcadeMachine(kTestClockMHz, layout) {
    // key  pressSets  latch    mask
    addBinding(kKeyUp, false, kLatch0, kUpBit);
    addBinding(kKeyLeft, false, kLatch0, kLeftBit);
    addBinding(kKeyRight, false, kLatch0, kRightBit);
    addBinding(kKeyDown, false, kLatch0, kDownBit);
    addBinding(kKeyOne, false, kLatch1, 0x20);
    addBinding(kKeyThree, false, kLatch0, 0x20);
    addBinding(kKeyControl, false, kLatch1, 0x01);     // full key layout only
    addBinding(letterKey('Z'), false, kLatch1, 0x02);  // full key layout only
    // The fill also sets the latch copy to 0xFF, which renderFrame reads as no arrow held until
    // the program writes its first copy.
    std::fill_n(memory.get(), 0x10000, static_cast<uint8_t>(0xFF));
    writeLatch(kLatch0, 0xFF);
    writeLatch(kLatch1, 0xFF);
    renderDivisor = kRenderDivisor;
}

int TestBoard::readByte(int address) {
    address &= 0xFFFF;
    if (address == kLatch0 || address == kLatch1) return readLatch(address);
    return memory[static_cast<size_t>(address)];
}

void TestBoard::writeByte(int address, int value) {
    // Addresses wrap at 64 KB before the checks below, so 0x1F100 reaches latch 0 at 0xF100.
    address &= 0xFFFF;
    if (address < kRomSize) return;
    if (address == kLatch0 || address == kLatch1) {
        writeLatch(address, static_cast<uint8_t>(value));
        return;
    }
    memory[static_cast<size_t>(address)] = static_cast<uint8_t>(value);
}

bool TestBoard::loadRoms() { return loadChunk(kRomFile, 0x0000, kRomSize); }

int TestBoard::interruptCheck() {
    if (countHookCall()) renderFrame();
    return 0;
}

void TestBoard::renderFrame() {
    ++framesRendered;
    // Inverting turns active low into a set bit per held key: a copy of 0xFD gives 0x02, which is
    // Left alone. Opposite arrows held together cancel out.
    const int held = ~memory[kLatchCopy] & 0xFF;
    if (held & kLeftBit) --markerX;
    if (held & kRightBit) ++markerX;
    if (held & kUpBit) --markerY;
    if (held & kDownBit) ++markerY;
    // Without a display the frame still counts and the marker still moves, but nothing limits its
    // position.
    if (!display) return;
    Surface& present = display->presentSurface;
    markerX = std::clamp(markerX, 0, present.width() - kMarkerSize);
    markerY = std::clamp(markerY, 0, present.height() - kMarkerSize);
    {
        // One lock covers both blits, so a thread that takes presentLock never finds the
        // background without its marker. The block ends before paceFrame, which therefore runs
        // with this lock released.
        std::lock_guard drawing(display->presentLock);
        blit(present, 0, 0, present.width(), present.height(), display->tileSheet, 0, 0,
             RasterOp::srcCopy);
        blit(present, markerX, markerY, kMarkerSize, kMarkerSize, display->spriteSheet, 0, 0,
             RasterOp::srcCopy);
    }
    display->paceFrame();
}

}  // namespace zoop
