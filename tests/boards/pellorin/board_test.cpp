// The Pellorin board through its own bus operations: inputs, the memory map with its
// two ROM areas, the latches, the list of changed cells, the interrupt hook and the
// ROM set.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "tests/boards/pellorin/pellorin_fixture.h"
#include "tests/support/dirty_cells.h"
#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

using testing::PellorinRig;

using testing::dirtyCellsOf;

std::vector<int> everyCell() {
    std::vector<int> cells(1024);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

TEST(PellorinBoard, StartsWithReleasedInputsAndAllBytesFF) {
    PellorinBoard board;
    EXPECT_EQ(board.sliceCycles, 20000);
    EXPECT_EQ(board.renderDivisor, 2);
    EXPECT_EQ(board.irqEnable, 0);
    EXPECT_EQ(board.tileBank, 0);
    EXPECT_EQ(board.paletteBank, 0);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.memory[0x8100], 0x80);
    EXPECT_EQ(board.memory[0x8101], 0x00);
    for (int address : {0x0000, 0x5FFF, 0x6000, 0x7400, 0x7E84, 0x8000, 0x8102, 0xF000, 0xFFFF}) {
        EXPECT_EQ(board.memory[address], 0xFF) << std::hex << address;
    }
}

TEST(PellorinBoard, InputBytesFollowTheKeysActiveHigh) {
    // clang-format off
    const struct {
        const char* what;
        std::vector<int> held;
        int inputs0;  // read at 0x7C00
        int inputs1;  // read at 0x7C80
    } cases[] = {
        {"no key: bit 7 of IN0 always reads 1", {}, 0x80, 0x00},
        {"Right", {kKeyRight}, 0x81, 0x00},
        {"Ctrl and Left", {kKeyControl, kKeyLeft}, 0x92, 0x00},
        {"'1' brings the binding of '3' with it", {kKeyOne}, 0xA0, 0x20},
        {"Up, Down and '2' are not bound", {kKeyUp, kKeyDown, digitKey(2)}, 0x80, 0x00},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PellorinBoard board;
        for (int key : c.held) board.handleKey(KeyEvent::press, key);
        EXPECT_EQ(board.readByte(0x7C00), c.inputs0);
        EXPECT_EQ(board.readByte(0x7C80), c.inputs1);
        EXPECT_EQ(board.readByte(0x7F80), 0x03);
        for (int key : c.held) board.handleKey(KeyEvent::release, key);
        EXPECT_EQ(board.readByte(0x7C00), 0x80);
        EXPECT_EQ(board.readByte(0x7C80), 0x00);
    }
}

TEST(PellorinBoard, WritesFollowTheMemoryMap) {
    PellorinBoard board;
    // clang-format off
    const struct {
        int address, written, read;
    } cases[] = {
        {0x7C00, 0x55, 0x80},  // the latch byte 8100, not the 0x55 stored
        {0x7C80, 0x55, 0x00},
        {0x7F80, 0x55, 0x03},
        {0x7E84, 0x02, 0xFF},  // latches are not stored: memory keeps its first 0xFF
        {0x7E80, 0x01, 0xFF},
        {0x7E83, 0x01, 0xFF},
        {0x7E81, 0x5A, 0x5A},  // the rest of 7800-7FFF is plain memory
        {0x5FFF, 0x5A, 0xFF},  // program ROM, both areas
        {0xF123, 0x5A, 0xFF},
        {0xFFFF, 0x5A, 0xFF},
        {0x6000, 0x5A, 0x5A},  // work RAM and the plain areas
        {0x7000, 0x5A, 0x5A},
        {0x8000, 0x5A, 0x5A},
        {0xE000, 0x5A, 0x5A},
        {0xEFFF, 0x5A, 0x5A},
        {0x8101, 0x5A, 0x5A},  // the latch byte itself
    };
    // clang-format on
    for (const auto& c : cases) {
        board.writeByte(c.address, c.written);
        EXPECT_EQ(board.readByte(c.address), c.read) << std::hex << c.address;
    }
    EXPECT_EQ(board.memory[0x7C00], 0x55);
    EXPECT_EQ(board.irqEnable, 0x02);
    EXPECT_EQ(board.tileBank, 1);
    EXPECT_EQ(board.paletteBank, 1);
}

TEST(PellorinBoard, OnlyAVideoWriteThatChangesTheByteMarksItsCell) {
    PellorinBoard board;
    board.writeByte(0x7412, 0x41);
    board.writeByte(0x7412, 0x41);  // the same code: not marked again
    board.writeByte(0x7412, 0x42);  // a different one: marked again
    board.writeByte(0x7400, 0xFF);  // what the cell already holds
    board.writeByte(0x77FF, 0x00);
    EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{0x012, 0x012, 0x3FF}));
    EXPECT_EQ(board.memory[0x7412], 0x42);
}

TEST(PellorinBoard, ATileBankChangeMarksEveryCellInPlaceOfTheList) {
    PellorinBoard board;
    board.writeByte(0x7412, 0x41);
    board.writeByte(0x7E80, 0x01);  // bank 1: the entry before is discarded
    EXPECT_EQ(board.tileBank, 1);
    EXPECT_EQ(dirtyCellsOf(board), everyCell());
    board.dirtyList.empty();
    board.writeByte(0x7E80, 0x03);  // bit 0 unchanged: nothing happens
    EXPECT_EQ(board.tileBank, 1);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    board.writeByte(0x7413, 0x41);
    board.writeByte(0x7E80, 0x00);
    EXPECT_EQ(board.tileBank, 0);
    EXPECT_EQ(dirtyCellsOf(board), everyCell());

    // Palette bank: bit 0 of the value.
    board.writeByte(0x7E83, 0xFF);
    EXPECT_EQ(board.paletteBank, 1);
    board.writeByte(0x7E83, 0xFE);
    EXPECT_EQ(board.paletteBank, 0);
}

TEST(PellorinBoard, AFullListReplacesItsLastEntryAndKeepsItsCellForTheNextFrame) {
    PellorinBoard board;
    for (int change = 0; change < 4095; ++change) {
        board.writeByte(0x7400 + 1 + change % 1023, change / 1023);
    }
    EXPECT_EQ(board.dirtyList.dirtyCount, 4095);
    board.writeByte(0x7400, 0x20);
    EXPECT_EQ(board.dirtyList.dirtyCount, 4095);
    EXPECT_EQ(board.dirtyList.dirtyCells[4094], 0);
    EXPECT_TRUE(board.dirtyList.cellsLost());
    board.writeByte(0x7E80, 0x01);  // a bank change leaves the complete list
    EXPECT_EQ(dirtyCellsOf(board), everyCell());
    EXPECT_FALSE(board.dirtyList.cellsLost());
}

TEST(PellorinBoard, HookIsTheHobarthOne) {
    PellorinRig rig;
    PellorinBoard& board = rig.board;
    board.regPC = 0x1234;
    board.regSP = 0x6800;
    EXPECT_EQ(board.interruptCheck(), 0);
    EXPECT_EQ(board.hookCalls, 0u);
    EXPECT_EQ(board.regPC, 0x1234);

    board.writeByte(0x7E84, 0x01);
    board.iff1 = 0;  // DI does not hold it off
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.regPC, 0x0066);
    EXPECT_EQ(board.regSP, 0x67FE);
    EXPECT_EQ(board.memory[0x67FE], 0x34);
    EXPECT_EQ(board.memory[0x67FF], 0x12);
    EXPECT_EQ(rig.framesPaced, 0);
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(rig.framesPaced, 1);

    board.writeByte(0x7E84, 0x00);
    EXPECT_EQ(board.interruptCheck(), 0);
    board.writeByte(0x7E84, 0x40);
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.hookCalls, 4u);
    EXPECT_EQ(rig.framesPaced, 2);
}

TEST(PellorinBoard, LoadsTheTwelveFilesThenReleasesTheLatches) {
    testing::ScratchFolder folder;
    char fill = 1;
    for (const auto& chunk : PellorinBoard::kRomTable) {
        if (std::string(chunk.fileName) != "pellorin.7p")
            folder.writeRom(chunk.fileName, chunk.size, fill);
        ++fill;
    }
    PellorinBoard board;
    EXPECT_FALSE(board.loadRoms());
    // clang-format off
    const struct {
        int address, value;
    } loaded[] = {
        {0x0000, 1}, {0x3FFF, 2}, {0x5FFF, 3}, {0xF000, 4}, {0xFFFF, 4}, {0x6900, 5},
        {0x7400, 6}, {0x8000, 7}, {0x9FFF, 8}, {0xA000, 0xFF}, {0xDFFF, 12}, {0xE000, 0xFF},
    };
    // clang-format on
    for (const auto& l : loaded)
        EXPECT_EQ(board.memory[l.address], l.value) << std::hex << l.address;

    folder.writeRom("pellorin.7p", 4096, 9);
    PellorinBoard complete;
    EXPECT_TRUE(complete.loadRoms());
    // pellorin.7m filled the latch bytes with 7; they read released again.
    EXPECT_EQ(complete.readByte(0x7C00), 0x80);
    EXPECT_EQ(complete.readByte(0x7C80), 0x00);
    // Video RAM holds the loaded picture: every cell is drawn at the first frame, and a
    // write of the byte a cell already holds marks nothing more.
    EXPECT_EQ(dirtyCellsOf(complete), everyCell());
    complete.dirtyList.empty();
    complete.writeByte(0x7400, 6);
    EXPECT_EQ(complete.dirtyList.dirtyCount, 0);
}

}  // namespace
}  // namespace zoop
