// The Hobarth board through its own bus operations: inputs, the memory map, the
// latches, the list of written cells, the interrupt hook and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/boards/hobarth/hobarth_fixture.h"
#include "tests/support/dirty_cells.h"
#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

using testing::HobarthRig;

using testing::dirtyCellsOf;

TEST(HobarthBoard, StartsWithReleasedInputsAndAllBytesFF) {
    HobarthBoard board;
    EXPECT_EQ(board.sliceCycles, 4000);
    EXPECT_EQ(board.renderDivisor, 2);
    EXPECT_EQ(board.irqEnable, 0);
    EXPECT_EQ(board.paletteBank, 0);
    EXPECT_EQ(board.hookCalls, 0u);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.memory[0xF100], 0x00);
    EXPECT_EQ(board.memory[0xF101], 0x00);
    for (int address : {0x0000, 0x3FFF, 0x4000, 0x7400, 0x7D84, 0x8000, 0xF0FF, 0xF102, 0xFFFF}) {
        EXPECT_EQ(board.memory[address], 0xFF) << std::hex << address;
    }
}

TEST(HobarthBoard, InputBytesFollowTheKeysActiveHigh) {
    // clang-format off
    const struct {
        const char* what;
        std::vector<int> held;
        int inputs0;  // read at 0x7C00 and 0x7C80
        int inputs1;  // read at 0x7D00
    } cases[] = {
        {"no key", {}, 0x00, 0x00},
        {"Right", {kKeyRight}, 0x01, 0x00},
        {"Left", {kKeyLeft}, 0x02, 0x00},
        {"Up", {kKeyUp}, 0x04, 0x00},
        {"Down", {kKeyDown}, 0x08, 0x00},
        {"Ctrl and Left", {kKeyControl, kKeyLeft}, 0x12, 0x00},
        {"'1' brings the binding of '3' with it", {kKeyOne}, 0x00, 0x84},
        {"'2'", {digitKey(2)}, 0x00, 0x08},
        {"'4' is not bound", {digitKey(4)}, 0x00, 0x00},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HobarthBoard board;
        for (int key : c.held) board.handleKey(KeyEvent::press, key);
        EXPECT_EQ(board.readByte(0x7C00), c.inputs0);
        EXPECT_EQ(board.readByte(0x7C80), c.inputs0);
        EXPECT_EQ(board.readByte(0x7D00), c.inputs1);
        EXPECT_EQ(board.readByte(0x7D80), 0x00);  // setting switches, whatever is held
        for (int key : c.held) board.handleKey(KeyEvent::release, key);
        EXPECT_EQ(board.readByte(0x7C00), 0x00);
        EXPECT_EQ(board.readByte(0x7D00), 0x00);
    }
}

TEST(HobarthBoard, ReadTableAnswersOverWhatWasStored) {
    HobarthBoard board;
    board.handleKey(KeyEvent::press, kKeyRight);
    // clang-format off
    const struct {
        int address, written, read;
    } cases[] = {
        {0x7C00, 0x55, 0x01},  // the latch byte F100, not the 0x55 stored
        {0x7C80, 0x55, 0x01},
        {0x7D00, 0x55, 0x00},
        {0x7D80, 0x55, 0x00},
        {0x7D84, 0x02, 0xFF},  // latches are not stored: memory keeps its first 0xFF
        {0x7D86, 0x01, 0xFF},
        {0x7D87, 0x01, 0xFF},
        {0x7800, 0x5A, 0x5A},  // the rest of 7800-7FFF is plain memory
        {0x7D85, 0x5A, 0x5A},
        {0x7FFF, 0x5A, 0x5A},
        {0x1234, 0x5A, 0xFF},  // program ROM
        {0x3FFF, 0x5A, 0xFF},
        {0x4000, 0x5A, 0x5A},  // work RAM
        {0x9000, 0x5A, 0x5A},  // the area of the 0x8000 ROM files can be written
        {0xF100, 0x5A, 0x5A},  // the latch byte itself
    };
    // clang-format on
    for (const auto& c : cases) {
        board.writeByte(c.address, c.written);
        EXPECT_EQ(board.readByte(c.address), c.read) << std::hex << c.address;
    }
    EXPECT_EQ(board.memory[0x7C00], 0x55);
    EXPECT_EQ(board.irqEnable, 0x02);
    EXPECT_EQ(board.paletteBank, 3);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);  // none of these is a video cell
}

TEST(HobarthBoard, PaletteBankTakesBitZeroOfEachLatch) {
    // clang-format off
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> writes;  // (address, value)
        int bank;
    } cases[] = {
        {"nothing written", {}, 0},
        {"0x7D87 then 0xFE at 0x7D86", {{0x7D87, 0x01}, {0x7D86, 0xFE}}, 2},
        {"0x7D86 alone", {{0x7D86, 0x01}}, 1},
        {"both, other bits set", {{0x7D86, 0xFF}, {0x7D87, 0x03}}, 3},
        {"set, then cleared by an even value", {{0x7D86, 0x01}, {0x7D87, 0x01}, {0x7D86, 0x02}}, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HobarthBoard board;
        for (auto [address, value] : c.writes) board.writeByte(address, value);
        EXPECT_EQ(board.paletteBank, c.bank);
    }
}

TEST(HobarthBoard, EveryVideoWriteMarksItsCellChangedOrNot) {
    HobarthBoard board;
    board.writeByte(0x7412, 0x41);
    board.writeByte(0x7412, 0x41);  // the same code again: marked again
    board.writeByte(0x7400, 0x01);
    board.writeByte(0x77FF, 0x02);
    board.writeByte(0x73FF, 0x03);  // work RAM on either side: not marked
    board.writeByte(0x7800, 0x04);
    EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{0x012, 0x012, 0x000, 0x3FF}));
    EXPECT_EQ(board.memory[0x7412], 0x41);
    EXPECT_EQ(board.memory[0x77FF], 0x02);
}

TEST(HobarthBoard, AFullListReplacesItsLastEntryAndKeepsItsCellForTheNextFrame) {
    HobarthBoard board;
    for (int write = 0; write < 4095; ++write) {
        board.writeByte(0x7400 + 1 + write % 1023, 0x20);
    }
    EXPECT_EQ(board.dirtyList.dirtyCount, 4095);
    EXPECT_FALSE(board.dirtyList.cellsLost());
    board.dirtyList.dirtyCells[4095] = -7;  // the spare entry, never used

    board.writeByte(0x7400, 0x20);
    EXPECT_EQ(board.dirtyList.dirtyCount, 4095);
    EXPECT_EQ(board.dirtyList.dirtyCells[4094], 0);
    EXPECT_EQ(board.dirtyList.dirtyCells[4093], 1 + 4093 % 1023);
    EXPECT_EQ(board.dirtyList.dirtyCells[4095], -7);
    // The cell whose entry was replaced is kept aside and drawn next frame.
    EXPECT_TRUE(board.dirtyList.cellsLost());
}

// While the enable latch is 0 the hook does nothing at all; otherwise every slice end
// delivers the non-maskable interrupt and every second one draws a frame.
TEST(HobarthBoard, HookIsGatedByTheEnableLatch) {
    HobarthRig rig;
    HobarthBoard& board = rig.board;
    board.regPC = 0x1234;
    board.regSP = 0x6000;
    board.iff1 = board.iff2 = 1;
    EXPECT_EQ(board.interruptCheck(), 0);
    EXPECT_EQ(board.regPC, 0x1234);
    EXPECT_EQ(board.regSP, 0x6000);
    EXPECT_EQ(board.iff1, 1);
    EXPECT_EQ(board.hookCalls, 0u);

    board.writeByte(0x7D84, 0x02);  // any non-zero value enables
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.regPC, 0x0066);
    EXPECT_EQ(board.regSP, 0x5FFE);
    EXPECT_EQ(board.memory[0x5FFE], 0x34);
    EXPECT_EQ(board.memory[0x5FFF], 0x12);
    EXPECT_EQ(board.iff1, 0);
    EXPECT_EQ(board.iff2, 0);
    EXPECT_EQ(rig.framesPaced, 0);

    // IFF1 and the mode are not consulted: DI does not hold the interrupt off.
    board.interruptMode = 1;
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(rig.framesPaced, 1);  // the second counted call draws
    EXPECT_EQ(board.hookCalls, 2u);

    board.writeByte(0x7D84, 0x00);
    for (int call = 0; call < 3; ++call) EXPECT_EQ(board.interruptCheck(), 0);
    EXPECT_EQ(board.hookCalls, 2u);
    EXPECT_EQ(rig.framesPaced, 1);

    board.writeByte(0x7D84, 0x80);  // resumes where the count stopped
    std::vector<int> framesAfterCall;
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(board.interruptCheck(), 13);
        framesAfterCall.push_back(rig.framesPaced);
    }
    EXPECT_EQ(framesAfterCall, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(board.hookCalls, 6u);

    // Without a display the hook still counts and delivers.
    HobarthBoard bare;
    bare.writeByte(0x7D84, 0x01);
    EXPECT_EQ(bare.interruptCheck(), 13);
    EXPECT_EQ(bare.interruptCheck(), 13);
    EXPECT_EQ(bare.hookCalls, 2u);
}

TEST(HobarthBoard, InterruptPushBelowZeroDropsTheHighByteOnRom) {
    HobarthBoard board;
    board.writeByte(0x7D84, 0x01);
    board.regPC = 0x0ABC;
    board.regSP = 0x0001;
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.regSP, 0xFFFF);
    EXPECT_EQ(board.memory[0xFFFF], 0xBC);
    EXPECT_EQ(board.memory[0x0000], 0xFF);  // 0x0000 is ROM: the high byte is lost
    EXPECT_EQ(board.regPC, 0x0066);
}

TEST(HobarthBoard, LoadsTheTenFilesAndAttemptsAllWhenOneIsMissing) {
    testing::ScratchFolder folder;
    char fill = 1;
    for (const auto& chunk : HobarthBoard::kRomTable) {
        if (std::string(chunk.fileName) != "hobarth.7c")
            folder.writeRom(chunk.fileName, chunk.size, fill);
        ++fill;
    }
    HobarthBoard board;
    EXPECT_FALSE(board.loadRoms());
    // clang-format off
    const struct {
        int address, value;
    } loaded[] = {
        {0x8000, 1}, {0x8FFF, 2}, {0x9000, 0xFF}, {0x9800, 4}, {0xAFFF, 6},
        {0x0000, 7}, {0x1FFF, 8}, {0x2000, 9},    {0x3FFF, 10}, {0xB000, 0xFF},
    };
    // clang-format on
    for (const auto& l : loaded)
        EXPECT_EQ(board.memory[l.address], l.value) << std::hex << l.address;
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);

    folder.writeRom("hobarth.7c", 2047, 3);  // one byte short fails
    EXPECT_FALSE(HobarthBoard().loadRoms());
    folder.writeRom("hobarth.7c", 2049, 3);  // one byte long is accepted
    HobarthBoard complete;
    EXPECT_TRUE(complete.loadRoms());
    EXPECT_EQ(complete.memory[0x97FF], 3);
    EXPECT_EQ(complete.memory[0x9800], 4);
}

}  // namespace
}  // namespace zoop
