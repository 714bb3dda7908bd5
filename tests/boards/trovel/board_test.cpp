// The Trovel board through its own bus operations: inputs and switches, the memory
// map, the list of changed cells, the two latches, the interrupt hook and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boards/trovel/trovel_fixture.h"
#include "tests/support/dirty_cells.h"
#include "tests/support/rom_folder.h"

namespace zoop {
namespace {

using testing::TrovelRig;

using testing::dirtyCellsOf;

TEST(TrovelBoard, StartsWithTheLatchesClearAndAllBytesFF) {
    TrovelBoard board;
    EXPECT_EQ(board.sliceCycles, 60000);
    EXPECT_EQ(board.renderDivisor, 2);
    EXPECT_EQ(board.irqEnable, 0);
    EXPECT_EQ(board.tileBank, 0);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.hookCalls, 0u);
    EXPECT_EQ(board.bindingLayout.slotCount, 256);
    for (int address : {0x0000, 0x7FFF, 0x8000, 0x87FF, 0x9040, 0xA000, 0xF100, 0xF101, 0xFFFF}) {
        EXPECT_EQ(board.memory[address], 0xFF) << std::hex << address;
    }
}

TEST(TrovelBoard, InputBytesFollowTheKeys) {
    const struct {
        const char* what;
        std::vector<int> held;
        int input0;  // read at 0x90C0
        int input1;  // read at 0x9080
    } cases[] = {
        {"no key", {}, 0xFF, 0xFF},
        {"Up", {kKeyUp}, 0xFE, 0xFF},
        {"Down", {kKeyDown}, 0xFD, 0xFF},
        {"Left", {kKeyLeft}, 0xFB, 0xFF},
        {"Right", {kKeyRight}, 0xF7, 0xFF},
        {"'4'", {digitKey(4)}, 0xDF, 0xFF},
        {"'5'", {digitKey(5)}, 0xBF, 0xFF},
        {"Ctrl", {kKeyControl}, 0x7F, 0xFF},
        {"'1' clears bit 0x10 of the first byte too", {kKeyOne}, 0xEF, 0xDF},
        {"'2'", {digitKey(2)}, 0xFF, 0xBF},
        {"Up, Ctrl and '2'", {kKeyUp, kKeyControl, digitKey(2)}, 0x7E, 0xBF},
        {"an unbound key", {letterKey('A')}, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrovelBoard board;
        for (int key : c.held) board.handleKey(KeyEvent::press, key);
        for (int address : {0x90C0, 0x90D5, 0x90FF}) EXPECT_EQ(board.readByte(address), c.input0);
        for (int address : {0x9080, 0x909A, 0x90BF}) EXPECT_EQ(board.readByte(address), c.input1);
        for (int key : c.held) board.handleKey(KeyEvent::release, key);
        EXPECT_EQ(board.readByte(0x90C0), 0xFF);
        EXPECT_EQ(board.readByte(0x9080), 0xFF);
    }

    // The second byte is the low nibble of latch 0 with latch 1 and bit 4 ORed in.
    TrovelBoard board;
    board.writeLatch(0xF100, 0xA5);
    board.writeLatch(0xF101, 0x00);
    EXPECT_EQ(board.readByte(0x90C0), 0xA5);
    EXPECT_EQ(board.readByte(0x9080), 0x15);
    board.writeLatch(0xF101, 0x42);
    EXPECT_EQ(board.readByte(0x9080), 0x57);
    EXPECT_EQ(board.readByte(0xF100), 0xA5);  // the latches read as themselves
    EXPECT_EQ(board.readByte(0xF101), 0x42);
}

TEST(TrovelBoard, SwitchesAnswerEveryReadBelowTheInputs) {
    TrovelBoard board;
    for (int address = 0x9000; address < 0x9080; ++address) board.writeByte(address, 0x33);
    for (int address : {0x9000, 0x9005, 0x9020, 0x903F}) {
        EXPECT_EQ(board.readByte(address), 0xFF) << std::hex << address;
    }
    for (int address : {0x9040, 0x9047, 0x9048, 0x907F}) {
        EXPECT_EQ(board.readByte(address), 0xA0) << std::hex << address;
    }
    EXPECT_EQ(board.irqEnable, 0x33);         // the latch took the write, but reads give 0xA0
    EXPECT_EQ(board.readByte(0x9100), 0xFF);  // plain memory again
}

TEST(TrovelBoard, WritesFollowTheMemoryMap) {
    TrovelBoard board;
    board.memory[0x1234] = 0x12;
    board.memory[0x7FFF] = 0x34;
    board.writeByte(0x1234, 0x99);
    board.writeByte(0x7FFF, 0x99);
    EXPECT_EQ(board.readByte(0x1234), 0x12);
    EXPECT_EQ(board.readByte(0x7FFF), 0x34);

    const struct {
        const char* what;
        int address, written, stored;
    } cases[] = {
        {"sound register keeps four bits", 0x9005, 0x3A, 0x0A},
        {"first sound register", 0x9000, 0xF1, 0x01},
        {"last sound register", 0x901F, 0xAB, 0x0B},
        {"sprite X register keeps eight", 0x9020, 0xAB, 0xAB},
        {"sprite Y register of slot 7", 0x902F, 0xAB, 0xAB},
        {"interrupt-enable latch is not stored", 0x9040, 0x5A, 0xFF},
        {"next to it: stored", 0x9041, 0x5A, 0x5A},
        {"tile-bank latch is not stored", 0x9047, 0x5A, 0xFF},
        {"an input address: stored", 0x90C0, 0x5A, 0x5A},
        {"work RAM", 0x8800, 0x5A, 0x5A},
        {"sprite attributes", 0x8FF0, 0x5A, 0x5A},
        {"the data of ic105", 0xA000, 0x5A, 0x5A},
        {"a latch byte", 0xF100, 0x5A, 0x5A},
    };
    for (const auto& c : cases) {
        board.writeByte(c.address, c.written);
        EXPECT_EQ(board.memory[c.address], c.stored) << c.what;
    }
    EXPECT_EQ(board.readByte(0xF100), 0x5A);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);  // none of these is a video cell
}

TEST(TrovelBoard, TheLatchesTakeTheirValues) {
    const struct {
        int written, irqEnable, tileBank;
    } cases[] = {{0x80, 0x80, 1}, {0x00, 0x00, 0}, {0x01, 0x01, 1}, {0xFF, 0xFF, 1}};
    TrovelBoard board;
    for (const auto& c : cases) {
        board.writeByte(0x9040, c.written);
        board.writeByte(0x9047, c.written);
        EXPECT_EQ(board.irqEnable, c.irqEnable) << c.written;
        EXPECT_EQ(board.tileBank, c.tileBank) << c.written;
    }
}

TEST(TrovelBoard, MarksACellOncePerChangeOfItsCodeOrColour) {
    TrovelBoard board;
    board.writeByte(0x8123, 0x41);
    board.writeByte(0x8123, 0x41);  // same value: not marked again
    EXPECT_EQ(dirtyCellsOf(board), std::vector<int>{0x123});
    board.writeByte(0x8523, 0x05);  // the same cell's colour
    board.writeByte(0x87FF, 0x01);  // last colour byte
    board.writeByte(0x83FF, 0x01);  // last tile byte
    board.writeByte(0x8000, 0x41);
    EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{0x123, 0x123, 0x3FF, 0x3FF, 0x000}));
    EXPECT_EQ(board.memory[0x8123], 0x41);
    EXPECT_EQ(board.memory[0x8523], 0x05);
}

// While the interrupt-enable latch is 0 no frame empties the list, however often the
// program rewrites video RAM; the list must not run past its end, and the first frame
// must still show every cell as it is.
TEST(TrovelBoard, ManyChangesBeforeTheFirstFrameStillShowEveryCell) {
    TrovelRig rig;
    TrovelBoard& board = rig.board;
    for (int pass = 0; pass < 6; ++pass) {
        for (int offset = 0; offset < TrovelBoard::kVideoCells; ++offset) {
            rig.setCell(offset, (offset + pass) & 0xFF, pass);
        }
        board.interruptCheck();  // the latch is 0: no frame, no count
    }
    EXPECT_EQ(rig.framesPaced, 0);
    EXPECT_EQ(board.hookCalls, 0u);
    EXPECT_TRUE(board.dirtyList.cellsLost());
    EXPECT_LE(board.dirtyList.dirtyCount, DirtyCellList::kCapacity);

    board.writeByte(0x9040, 1);
    board.interruptCheck();
    board.interruptCheck();
    EXPECT_EQ(rig.framesPaced, 1);
    EXPECT_FALSE(board.dirtyList.cellsLost());
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    // Cell (24, 12) is offset 5 * 32 + 10; the last pass gave it code 0xAF, colour 5.
    int x = -1, y = -1;
    ASSERT_TRUE(decodeProbePixel(rig.display.backgroundSurface.getPixel(48, 24),
                                 trovel::kTileSheetId, x, y));
    EXPECT_EQ(x, 2 * ((5 * 32 + 10 + 5) & 0xFF));
    EXPECT_EQ(y, 2 * 5);
    // The top-right cell shows its own offset 0x3C2, not one of the corner offsets.
    ASSERT_TRUE(decodeProbePixel(rig.display.backgroundSurface.getPixel(54, 0),
                                 trovel::kTileSheetId, x, y));
    EXPECT_EQ(x, 2 * ((0x3C2 + 5) & 0xFF));

    // A fresh list after that frame.
    board.writeByte(0x8001, 0x20);
    EXPECT_EQ(dirtyCellsOf(board), std::vector<int>{1});
}

TEST(TrovelBoard, ExactlyAFullListIsKept) {
    TrovelBoard board;
    for (int change = 0; change < DirtyCellList::kCapacity; ++change) {
        board.writeByte(0x8000 + change % 1024, change / 1024);
    }
    EXPECT_EQ(board.dirtyList.dirtyCount, DirtyCellList::kCapacity);
    EXPECT_FALSE(board.dirtyList.cellsLost());
    board.writeByte(0x8400 + 7, 0x03);  // the 4097th change has no room
    EXPECT_TRUE(board.dirtyList.cellsLost());
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.memory[0x8400 + 7], 0x03);  // the byte itself is stored
}

TEST(TrovelBoard, LatchZeroStopsFramesAndInterruptsAndTheCountResumes) {
    TrovelRig rig;
    TrovelBoard& board = rig.board;
    board.interruptMode = 1;
    board.regSP = 0x8F00;
    board.regPC = 0x0100;
    EXPECT_EQ(board.interruptCheck(), 0);  // latch 0 from construction
    EXPECT_EQ(board.regPC, 0x0100);

    board.writeByte(0x9040, 0x01);
    std::vector<int> framesAfterCall;
    for (int call = 0; call < 3; ++call) {
        board.regPC = 0x0100;
        EXPECT_EQ(board.interruptCheck(), 13);
        framesAfterCall.push_back(rig.framesPaced);
    }
    EXPECT_EQ(framesAfterCall, (std::vector<int>{0, 1, 1}));

    board.writeByte(0x9040, 0x00);
    board.regPC = 0x0100;
    const int sp = board.regSP;
    for (int call = 0; call < 5; ++call) EXPECT_EQ(board.interruptCheck(), 0);
    EXPECT_EQ(board.hookCalls, 3u);
    EXPECT_EQ(rig.framesPaced, 1);
    EXPECT_EQ(board.regPC, 0x0100);
    EXPECT_EQ(board.regSP, sp);

    board.writeByte(0x9040, 0x80);
    EXPECT_EQ(board.interruptCheck(), 13);  // the fourth counted call draws
    EXPECT_EQ(board.hookCalls, 4u);
    EXPECT_EQ(rig.framesPaced, 2);
}

TEST(TrovelBoard, InterruptsWhateverTheFlipFlopsSay) {
    const struct {
        const char* what;
        int mode, iff1, regI, pc, cycles;
    } cases[] = {
        {"mode 0 restarts at 0x38", 0, 0, 0x00, 0x0038, 13},
        {"mode 1 with interrupts disabled", 1, 0, 0x00, 0x0038, 13},
        {"mode 1 with interrupts enabled", 1, 1, 0x00, 0x0038, 13},
        {"mode 2: vector at 0x12FF, 0x1300", 2, 0, 0x12, 0xBEEF, 19},
        {"mode 2: I = 0xFF takes its high byte from 0x0000", 2, 0, 0xFF, 0x77FE, 19},
        {"mode 2: the vector is read through the memory map", 2, 0, 0x90, 0x2D34, 19},
        {"mode 3 is not served", 3, 1, 0x00, 0x4321, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrovelBoard board;
        board.memory[0x12FF] = 0xEF;
        board.memory[0x1300] = 0xBE;
        board.memory[0xFFFF] = 0xFE;
        board.memory[0x0000] = 0x77;
        board.writeLatch(0xF100, 0x34);  // 0x90FF reads latch 0
        board.memory[0x90FF] = 0x00;
        board.memory[0x9100] = 0x2D;
        board.writeByte(0x9040, 0x01);
        board.interruptMode = c.mode;
        board.iff1 = board.iff2 = static_cast<uint8_t>(c.iff1);
        board.regI = c.regI;
        board.regPC = 0x4321;
        board.regSP = 0x8F00;
        EXPECT_EQ(board.interruptCheck(), c.cycles);
        EXPECT_EQ(board.regPC, c.pc);
        if (c.cycles != 0) {
            EXPECT_EQ(board.regSP, 0x8EFE);
            EXPECT_EQ(board.memory[0x8EFE], 0x21);
            EXPECT_EQ(board.memory[0x8EFF], 0x43);
            EXPECT_EQ(board.iff1, 0);
            EXPECT_EQ(board.iff2, 0);
        }
        EXPECT_EQ(board.hookCalls, 1u);
    }
}

TEST(TrovelBoard, DiDoesNotHoldOffTheInterrupt) {
    TrovelBoard board;
    const uint8_t program[] = {
        0x3E, 0x01,        // LD A,1
        0x32, 0x40, 0x90,  // LD (0x9040),A
        0xF3,              // DI
        0x18, 0xFE,        // JR $
    };
    std::copy(std::begin(program), std::end(program), board.memory.get());
    board.reset();
    board.regSP = 0x8F00;
    for (int i = 0; i < 4; ++i) board.step(-1000);
    ASSERT_EQ(board.iff1, 0);
    ASSERT_EQ(board.regPC, 0x0006);
    EXPECT_EQ(board.interruptCheck(), 13);  // mode 0 after reset
    EXPECT_EQ(board.regPC, 0x0038);
    EXPECT_EQ(board.readWord(0x8EFE), 0x0006);
}

using testing::RomFolder;

TEST_F(RomFolder, LoadsTheTenFilesInOrderAndAttemptsAllWhenOneIsMissing) {
    // Each file filled with its place in the table; one is left out.
    char fill = 1;
    for (const TrovelBoard::RomChunk& chunk : TrovelBoard::kRomTable) {
        if (std::string(chunk.fileName) != "trovel.u14") writeRom(chunk.fileName, chunk.size, fill);
        ++fill;
    }
    TrovelBoard board;
    EXPECT_FALSE(board.loadRoms());
    const struct {
        int address, value;
    } bytes[] = {
        {0x8000, 1}, {0x9FFF, 1},  {0xA000, 2},    {0xBFFF, 2}, {0x0000, 3},
        {0x1000, 4}, {0x2FFF, 5},  {0x3000, 0xFF}, {0x4000, 7}, {0x5000, 8},
        {0x6000, 9}, {0x7FFF, 10}, {0xC000, 0xFF},
    };
    for (const auto& b : bytes)
        EXPECT_EQ(board.memory[b.address], b.value) << std::hex << b.address;
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);  // loaded straight into the image
    EXPECT_EQ(board.missingFiles(), std::vector<std::string>{"trovel.u14"});

    writeRom("trovel.u14", 4095, 6);  // one byte short fails
    EXPECT_FALSE(TrovelBoard().loadRoms());
    writeRom("trovel.u14", 4097, 6);  // one byte long is accepted
    TrovelBoard complete;
    EXPECT_TRUE(complete.loadRoms());
    EXPECT_EQ(complete.memory[0x3FFF], 6);
    EXPECT_EQ(complete.memory[0x4000], 7);
}

// The files put a picture into video RAM that the background surface does not show
// yet: the first frame draws every cell, including cells the program never writes and
// writes that leave a byte as the file had it.
TEST_F(RomFolder, TheFirstFrameAfterLoadingShowsVideoRamAsLoaded) {
    for (const TrovelBoard::RomChunk& chunk : TrovelBoard::kRomTable) {
        writeRom(chunk.fileName, chunk.size, 0x07);
    }
    TrovelRig rig;
    ASSERT_TRUE(rig.board.loadRoms());
    rig.board.writeByte(0x8000 + 5 * 32 + 10, 0x07);  // as loaded: not marked
    EXPECT_EQ(rig.board.dirtyList.dirtyCount, 0);
    rig.renderFrame();
    for (const auto& [x, y] : {std::pair{48, 24}, std::pair{0, 0}, std::pair{55, 71}}) {
        int px = -1, py = -1;
        ASSERT_TRUE(decodeProbePixel(rig.display.backgroundSurface.getPixel(x, y),
                                     trovel::kTileSheetId, px, py))
            << x << ", " << y;
        EXPECT_EQ(px, 2 * 0x07 + x % 2);
        EXPECT_EQ(py, 2 * 0x07 + y % 2);
    }
}

}  // namespace
}  // namespace zoop
