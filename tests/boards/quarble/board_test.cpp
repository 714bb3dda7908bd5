// The Quarble board through its own bus operations: inputs, the memory map, the list
// of changed cells, port 0, the interrupt hook and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/virtual_keys.h"
#include "tests/boards/quarble/quarble_fixture.h"
#include "tests/support/dirty_cells.h"
#include "tests/support/probe_checks.h"
#include "tests/support/rom_folder.h"

namespace zoop {
namespace {

using testing::QuarbleRig;

using testing::dirtyCellsOf;

// These addresses sample both ends of memory, the first and last video bytes, the byte after them,
// and the two latches. Other tests here lean on the 0xFF fill: a first write of a different value
// counts as a change, and an untouched latch means no key is held.
TEST(QuarbleBoard, StartsWithReleasedInputsAndAllBytesFF) {
    QuarbleBoard board;
    EXPECT_EQ(board.renderDivisor, 2);
    EXPECT_EQ(board.vectorSelect, 1);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.sliceCycles, 60000);
    for (int address : {0x0000, 0x4000, 0x47FF, 0x4800, 0x5001, 0xF100, 0xF101, 0xFFFF}) {
        EXPECT_EQ(board.memory[address], 0xFF) << std::hex << address;
    }
}

// Inputs are active low: a press clears bits in a latch and a release sets them again. From 0xFF,
// Left clears 0x02 and Down clears 0x08, which leaves 0xF5.
TEST(QuarbleBoard, InputBytesFollowTheKeysWithBitFourHigh) {
    const struct {
        const char* what;
        std::vector<int> held;
        int input0;  // read at 0x5000
        int input1;  // read at 0x5040
    } cases[] = {
        {"no key", {}, 0xFF, 0xFF},
        {"Up", {kKeyUp}, 0xFE, 0xFF},
        {"Left", {kKeyLeft}, 0xFD, 0xFF},
        {"Right", {kKeyRight}, 0xFB, 0xFF},
        {"Down", {kKeyDown}, 0xF7, 0xFF},
        {"Left and Down", {kKeyLeft, kKeyDown}, 0xF5, 0xFF},
        {"'1' clears bit 5 of both bytes", {kKeyOne}, 0xDF, 0xDF},
        {"'5' is not bound", {digitKey(5)}, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each row keeps a key left held in one case from changing the next.
        QuarbleBoard board;
        for (int key : c.held) board.handleKey(KeyEvent::press, key);
        EXPECT_EQ(board.readByte(0x5000), c.input0);
        EXPECT_EQ(board.readByte(0x5040), c.input1);
        for (int key : c.held) board.handleKey(KeyEvent::release, key);
        EXPECT_EQ(board.readByte(0x5000), 0xFF);
        EXPECT_EQ(board.readByte(0x5040), 0xFF);
    }

    // Bit 4 reads 1 whatever the latch holds; the latches read as themselves too.
    QuarbleBoard board;
    // None of the keys above clears bit 4, so the latches are written directly to get a zero
    // there. The input read ORs in 0x10: 0x00 becomes 0x10 and 0x42 becomes 0x52.
    board.writeLatch(0xF100, 0x00);
    board.writeLatch(0xF101, 0x42);
    EXPECT_EQ(board.readByte(0x5000), 0x10);
    EXPECT_EQ(board.readByte(0x5040), 0x52);
    EXPECT_EQ(board.readByte(0xF100), 0x00);
    EXPECT_EQ(board.readByte(0xF101), 0x42);
    // This address does not follow the latches: it answers 0xF5 while they hold 0x00 and 0x42, and
    // without having been written.
    EXPECT_EQ(board.readByte(0x5080), 0xF5);
}

TEST(QuarbleBoard, OnlyTheThreeInputAddressesAreDecoded) {
    QuarbleBoard board;
    // With '1' held both input bytes are 0xDF, so a neighbour wrongly decoded as an input could
    // not return the expected 0x07.
    board.handleKey(KeyEvent::press, kKeyOne);
    for (int address : {0x5001, 0x503F, 0x5041, 0x507F, 0x5081, 0x50FF}) {
        // The value must fit in four bits because 0x5041 is also a sound register, which would cut
        // a larger one down.
        board.writeByte(address, 0x07);
        EXPECT_EQ(board.readByte(address), 0x07) << std::hex << address;
    }
    board.writeByte(0x5000, 0x33);  // stored, but reads still give the input byte
    EXPECT_EQ(board.memory[0x5000], 0x33);
    EXPECT_EQ(board.readByte(0x5000), 0xDF);
}

TEST(QuarbleBoard, WritesFollowTheMemoryMap) {
    QuarbleBoard board;
    // The ROM bytes are placed straight into the array, since a bus write to these addresses is
    // dropped.
    board.memory[0x1000] = 0x12;
    board.memory[0x3FFF] = 0x34;
    board.writeByte(0x1000, 0x99);
    board.writeByte(0x3FFF, 0x99);
    EXPECT_EQ(board.readByte(0x1000), 0x12);
    EXPECT_EQ(board.readByte(0x3FFF), 0x34);

    // Sound registers keep four bits; the sprite registers on either side keep eight.
    // clang-format off
    const struct {
        int address, written, stored;
    } cases[] = {
        {0x5045, 0x3C, 0x0C}, {0x5040, 0xAB, 0x0B}, {0x505F, 0xF1, 0x01},
        {0x503F, 0xAB, 0xAB}, {0x5060, 0xAB, 0xAB}, {0x4FF0, 0xAB, 0xAB},
        {0x4800, 0x5A, 0x5A}, {0xF100, 0x5A, 0x5A},
    };
    // clang-format on
    for (const auto& c : cases) {
        board.writeByte(c.address, c.written);
        // The array is checked rather than readByte because 0x5040 reads back as an input: 0xAB is
        // stored as 0x0B, but a read would give 0xFF.
        EXPECT_EQ(board.memory[c.address], c.stored) << std::hex << c.address;
    }
    EXPECT_EQ(board.readByte(0x5045), 0x0C);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);  // none of these is a video cell
}

// Tile RAM at 0x4000 and colour RAM at 0x4400 each hold 1024 bytes, and a cell's number is its
// offset in either one. Thus 0x43FF and 0x47FF both mark cell 1023.
TEST(QuarbleBoard, MarksACellOncePerChangeOfItsCodeOrColour) {
    QuarbleBoard board;
    board.writeByte(0x4000, 0x40);
    board.writeByte(0x4000, 0x40);  // same value: not marked again
    EXPECT_EQ(dirtyCellsOf(board), std::vector<int>{0});
    board.writeByte(0x4400, 0x05);  // the same cell's colour
    board.writeByte(0x47FF, 0x01);  // last colour byte
    board.writeByte(0x43FF, 0x01);  // last tile byte
    board.writeByte(0x4000, 0x41);
    // The list keeps the order of the changes and does not merge duplicates, so cell 0 appears
    // once for each of its three changes.
    EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{0, 0, 1023, 1023, 0}));
    EXPECT_EQ(board.memory[0x4000], 0x41);
    EXPECT_EQ(board.memory[0x4400], 0x05);
}

TEST(QuarbleBoard, AFullListIsDroppedAndItsCellsKeptForTheNextFrame) {
    QuarbleBoard board;
    for (int change = 0; change < DirtyCellList::kCapacity; ++change) {
        board.writeByte(0x4000 + change % 1024, change / 1024);
    }
    EXPECT_EQ(board.dirtyList.dirtyCount, DirtyCellList::kCapacity);
    EXPECT_FALSE(board.dirtyList.cellsLost());

    // The 4097th change has no room: the list is given up, nothing is written past it.
    const int guard = board.dirtyList.dirtyCells.back();
    board.writeByte(0x4400 + 7, 0x03);
    EXPECT_TRUE(board.dirtyList.cellsLost());
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    board.writeByte(0x4400 + 8, 0x03);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.dirtyList.dirtyCells.back(), guard);
    EXPECT_EQ(board.memory[0x4400 + 8], 0x03);  // the bytes themselves are stored

    // A frame starts a fresh list.
    QuarbleRig rig;
    rig.board.dirtyList.redrawAllCells = true;
    rig.renderFrame();
    EXPECT_FALSE(rig.board.dirtyList.redrawAllCells);
    rig.board.writeByte(0x4001, 0x20);
    EXPECT_EQ(dirtyCellsOf(rig.board), std::vector<int>{1});
}

// Only 0xFC and 0xFA on port 0 move the target, to 0x008D and 0x3000; another value leaves the
// last choice in force.
TEST(QuarbleBoard, PortZeroChoosesTheModeTwoTarget) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> outs;  // (port, value)
        int target;
    } cases[] = {
        {"nothing written", {}, 0x3000},
        {"0xFC", {{0x00, 0xFC}}, 0x008D},
        {"0xFC then 0xFA", {{0x00, 0xFC}, {0x00, 0xFA}}, 0x3000},
        {"0xFC then another value", {{0x00, 0xFC}, {0x00, 0xFB}}, 0x008D},
        {"another port", {{0x01, 0xFC}}, 0x3000},
        {"port 0x0100: the whole port is compared", {{0x0100, 0xFC}}, 0x3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuarbleBoard board;
        for (auto [port, value] : c.outs) board.writePort(port, value, -100);
        board.interruptMode = 2;
        board.regI = 0x12;  // not consulted
        board.iff1 = board.iff2 = 1;
        board.regPC = 0x1234;
        board.regSP = 0x4F00;
        // Accepting the interrupt costs 19 cycles, pushes 0x1234 with its low byte at the lower
        // address, and clears both flip-flops.
        EXPECT_EQ(board.interruptCheck(), 19);
        EXPECT_EQ(board.regPC, c.target);
        EXPECT_EQ(board.regSP, 0x4EFE);
        EXPECT_EQ(board.memory[0x4EFE], 0x34);
        EXPECT_EQ(board.memory[0x4EFF], 0x12);
        EXPECT_EQ(board.iff1, 0);
        EXPECT_EQ(board.iff2, 0);
    }
}

TEST(QuarbleBoard, InterruptModesZeroAndOneRestartAt38) {
    const struct {
        int mode, pc, cycles;
    } cases[] = {{0, 0x0038, 13}, {1, 0x0038, 13}, {3, 0x1234, 0}};
    // Mode 3 is not served: the hook returns 0 cycles and leaves the program counter alone, so the
    // stack checks below are skipped for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QuarbleBoard board;
        board.interruptMode = c.mode;
        board.iff1 = board.iff2 = 1;
        board.regPC = 0x1234;
        board.regSP = 0x0001;  // the push wraps below 0 into the top of memory
        EXPECT_EQ(board.interruptCheck(), c.cycles);
        EXPECT_EQ(board.regPC, c.pc);
        if (c.cycles != 0) {
            EXPECT_EQ(board.regSP, 0xFFFF);
            EXPECT_EQ(board.memory[0xFFFF], 0x34);
            EXPECT_EQ(board.memory[0x0000], 0xFF);  // the high byte fell on ROM
        }
    }
}

// Drawing and interrupt delivery are independent: with the flip-flops clear each call returns 0
// cycles, yet the second and fourth calls still draw a frame.
TEST(QuarbleBoard, HookDrawsEverySecondCallEvenWithInterruptsOff) {
    QuarbleRig rig;
    rig.board.interruptMode = 2;
    rig.board.iff1 = rig.board.iff2 = 0;
    rig.board.regPC = 0x0100;
    std::vector<int> framesAfterCall;
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(rig.board.interruptCheck(), 0);
        framesAfterCall.push_back(rig.framesPaced);
    }
    EXPECT_EQ(framesAfterCall, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(rig.board.hookCalls, 4u);
    EXPECT_EQ(rig.board.regPC, 0x0100);

    // Without a display the hook still counts and delivers.
    QuarbleBoard bare;
    bare.interruptMode = 1;
    bare.iff1 = 1;
    bare.regSP = 0x4F00;
    EXPECT_EQ(bare.interruptCheck(), 13);
    // The first delivery cleared iff1, so this call returns 0. It is also the call on which a
    // frame would be due, and it must cope with having no display.
    EXPECT_EQ(bare.interruptCheck(), 0);
    EXPECT_EQ(bare.hookCalls, 2u);
}

TEST(QuarbleBoard, HookCountWrapsWithoutBreakingTheCadence) {
    QuarbleRig rig;
    rig.board.iff1 = 0;
    rig.board.hookCalls = 0xFFFFFFFDu;
    std::vector<int> framesAfterCall;
    for (int call = 0; call < 5; ++call) {  // 0xFFFFFFFE, 0xFFFFFFFF, 0, 1, 2
        rig.board.interruptCheck();
        framesAfterCall.push_back(rig.framesPaced);
    }
    EXPECT_EQ(framesAfterCall, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(rig.board.hookCalls, 2u);
}

using testing::RomFolder;

// Each file is filled with its own byte, so the value found at an address tells which file landed
// there. They load at 0x0000, 0x1000, 0x2000 and 0x3000 in the order 6E, 6F, 6H, 6J.
TEST_F(RomFolder, LoadsTheFourFilesAndAttemptsAllWhenOneIsMissing) {
    writeRom("quarble.6E", 4096, '\x01');
    writeRom("quarble.6H", 4096, '\x03');
    writeRom("quarble.6J", 4097, '\x04');  // one byte too many is accepted
    QuarbleBoard board;
    EXPECT_FALSE(board.loadRoms());
    EXPECT_EQ(board.memory[0x0FFF], 0x01);
    // The missing 6F leaves its range at 0xFF, while the files after it still load.
    EXPECT_EQ(board.memory[0x1000], 0xFF);
    EXPECT_EQ(board.memory[0x2000], 0x03);
    EXPECT_EQ(board.memory[0x3FFF], 0x04);
    // The extra byte of 6J is not copied, so the first video byte keeps its initial value.
    EXPECT_EQ(board.memory[0x4000], 0xFF);

    writeRom("quarble.6F", 4095, '\x02');  // one byte short fails
    EXPECT_FALSE(QuarbleBoard().loadRoms());
    writeRom("quarble.6F", 4096, '\x02');
    // A new board ensures that the bytes checked come from this load alone.
    QuarbleBoard complete;
    EXPECT_TRUE(complete.loadRoms());
    EXPECT_EQ(complete.memory[0x1FFF], 0x02);
}

// Video RAM holds 0xFF after loading, which the background surface does not show yet:
// the first frame draws every cell, so that a cell the program writes with the byte
// already there shows its tile, not black.
TEST_F(RomFolder, TheFirstFrameAfterLoadingShowsVideoRamAsItIs) {
    for (const QuarbleBoard::RomChunk& chunk : QuarbleBoard::kRomTable) {
        writeRom(chunk.fileName, chunk.size, 0x00);
    }
    QuarbleRig rig;
    ASSERT_TRUE(rig.board.loadRoms());
    rig.setCell(5 * 32 + 10, 0xFF, 0xFF);  // as loaded: not marked
    EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
    rig.renderFrame();
    const Surface& background = rig.display.backgroundSurface;
    EXPECT_EQ(testing::litPixels(background), background.width() * background.height());
}

}  // namespace
}  // namespace zoop
