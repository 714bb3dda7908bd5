// The Juxlow board through its own bus operations: the three input bytes, the memory
// map, the list of cells to redraw, the interrupt latch and hook, and the ROM set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/boards/juxlow/juxlow_fixture.h"
#include "tests/support/dirty_cells.h"
#include "tests/support/rom_folder.h"

namespace zoop {
namespace {

using testing::JuxlowRig;

using testing::dirtyCellsOf;

// The cells of one column from row 0 down, 32 apart: column 7 gives 7, 39, ... 999. The order
// matters, because the tests compare this with the redraw list entry by entry.
std::vector<int> columnCells(int column) {
    std::vector<int> cells;
    for (int row = 0; row < 32; ++row) cells.push_back(32 * row + column);
    return cells;
}

// The key latches at 0xF100 to 0xF108 are the exception to the 0xFF fill. A key counts as held
// while bit 0 of its latch is set, so 0xFF there would start the board with its keys down.
TEST(JuxlowBoard, StartsWithAllBytesFFAndTheLatchesClear) {
    JuxlowBoard board;
    EXPECT_EQ(board.sliceCycles, 30000);
    EXPECT_EQ(board.renderDivisor, 3);
    EXPECT_EQ(board.irqEnable, 0);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    for (int address : {0x0000, 0x4000, 0x8000, 0xA800, 0xB001, 0xB808, 0xF0FF, 0xF109, 0xFFFF}) {
        EXPECT_EQ(board.memory[address], 0xFF) << std::hex << address;
    }
    for (int latch = 0xF100; latch <= 0xF108; ++latch) {
        EXPECT_EQ(board.readByte(latch), 0x00) << std::hex << latch;
    }
}

// A held key clears its bits, so the bytes with no key are the highest values. Bits 0 and 1 of the
// second byte and bits 1 and 2 of the third read 0 whatever is held. Right clears bit 4 in the
// first two bytes: 0xFF becomes 0xEF and 0xFC becomes 0xEC. Keys held together combine, as Up and
// Right show with 0xEE.
TEST(JuxlowBoard, InputBytesAreAssembledFromTheKeyLatches) {
    const struct {
        const char* what;
        std::vector<int> held;
        int input0, input1, input2;  // read at 0xE000, 0xE002, 0xE004
    } cases[] = {
        {"no key", {}, 0xFF, 0xFC, 0xF9},
        {"Up", {kKeyUp}, 0xFE, 0xFC, 0xE9},
        {"'1' also holds '3'", {kKeyOne}, 0x7F, 0x7C, 0xF9},
        {"Right", {kKeyRight}, 0xEF, 0xEC, 0xF9},
        {"Left", {kKeyLeft}, 0xDF, 0xDC, 0xF9},
        {"Down", {kKeyDown}, 0xFF, 0xFC, 0xB9},
        {"'2'", {digitKey(2)}, 0xFF, 0xBC, 0xF9},
        {"'4'", {digitKey(4)}, 0xBF, 0xFC, 0xF9},
        {"'5'", {digitKey(5)}, 0xFB, 0xFC, 0xF9},
        {"Up and Right", {kKeyUp, kKeyRight}, 0xEE, 0xEC, 0xE9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JuxlowBoard board;
        for (int key : c.held) board.handleKey(KeyEvent::press, key);
        EXPECT_EQ(board.readByte(0xE000), c.input0);
        EXPECT_EQ(board.readByte(0xE002), c.input1);
        EXPECT_EQ(board.readByte(0xE004), c.input2);
        // Releasing '1' has to let go of '3' as well, or bit 7 of the first byte would stay clear.
        for (int key : c.held) board.handleKey(KeyEvent::release, key);
        EXPECT_EQ(board.readByte(0xE000), 0xFF);
        EXPECT_EQ(board.readByte(0xE002), 0xFC);
        EXPECT_EQ(board.readByte(0xE004), 0xF9);
    }
}

// Up stays held throughout, so a neighbouring address that was decoded as an input would not give
// back the 0x5A written to it.
TEST(JuxlowBoard, OnlyTheThreeInputAddressesAreDecoded) {
    JuxlowBoard board;
    board.handleKey(KeyEvent::press, kKeyUp);
    for (int address : {0xE001, 0xE003, 0xE005, 0xE006, 0xDFFF}) {
        board.writeByte(address, 0x5A);
        EXPECT_EQ(board.readByte(address), 0x5A) << std::hex << address;
    }
    // A write to an input address is stored but not read back.
    board.writeByte(0xE000, 0x00);
    EXPECT_EQ(board.readByte(0xE000), 0xFE);
}

TEST(JuxlowBoard, AKeyCountsByBitZeroOfItsLatchAlone) {
    // A program may store any byte in a latch; the other keys' bits stay as they are.
    JuxlowBoard board;
    // Seven bits are set but not bit 0, so the key counts as released, while the latch itself
    // reads back whole.
    board.writeByte(0xF100, 0xFE);  // Right's latch, bit 0 clear
    EXPECT_EQ(board.readByte(0xF100), 0xFE);
    EXPECT_EQ(board.readByte(0xE000), 0xFF);
    EXPECT_EQ(board.readByte(0xE002), 0xFC);
    // '3' by itself clears bit 7 of the first byte; the second byte changes only when '1' is
    // pressed too. The upper bits of the 0xFF must not spill into other keys' places.
    board.writeByte(0xF106, 0xFF);  // '3' held
    EXPECT_EQ(board.readByte(0xE000), 0x7F);
    EXPECT_EQ(board.readByte(0xE002), 0xFC);
}

TEST(JuxlowBoard, WritesFollowTheMemoryMap) {
    JuxlowBoard board;
    // No ROM set is loaded here, so an ignored write leaves the 0xFF the memory started with.
    board.writeByte(0x2000, 0x12);  // program ROM
    EXPECT_EQ(board.readByte(0x2000), 0xFF);
    board.writeByte(0x3FFF, 0x12);
    EXPECT_EQ(board.readByte(0x3FFF), 0xFF);
    // The addresses from 0x8000 to 0x8FFF hold the data files after loadRoms(), yet writes there
    // are stored, unlike those to the program ROM below 0x4000.
    for (int address : {0x4000, 0x5000, 0x7FFF, 0x8000, 0x8FFF, 0xB040, 0xB05F, 0xF200}) {
        board.writeByte(address, 0x34);
        EXPECT_EQ(board.readByte(address), 0x34) << std::hex << address;
    }
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
}

// The latch is kept apart from memory and holds the full byte. The hook tests it for non-zero, so
// 0x80 enables as well as 0x01 does.
TEST(JuxlowBoard, InterruptLatchIsWrittenWholeAndNotReadable) {
    JuxlowBoard board;
    board.writeByte(0xB808, 0x80);
    EXPECT_EQ(board.irqEnable, 0x80);
    EXPECT_EQ(board.readByte(0xB808), 0xFF);  // the memory byte, not the latch
    board.writeByte(0xB808, 0x00);
    EXPECT_EQ(board.irqEnable, 0);
}

// Entries are offsets from 0xA800 in the order written. The list neither compares the new code
// with the old one nor drops duplicates, so rewriting a cell uses up another place.
TEST(JuxlowBoard, EveryTileWriteMarksItsCell) {
    JuxlowBoard board;
    board.writeByte(0xA805, 0x22);
    board.writeByte(0xA805, 0x22);  // the same code again
    board.writeByte(0xABFF, 0x01);
    EXPECT_EQ(dirtyCellsOf(board), (std::vector<int>{5, 5, 1023}));
    EXPECT_EQ(board.readByte(0xA805), 0x22);
}

// Each column has two registers from 0xB000: scroll at the even address, colour at the odd one, so
// 0xB003 is column 1's colour. Only a change in the colour's low three bits marks the column's 32
// cells, though the whole byte is stored.
TEST(JuxlowBoard, AColourChangeMarksItsColumnAndScrollMarksNothing) {
    JuxlowBoard board;
    board.writeByte(0xB003, 0x03);  // from 0xFF: low bits 7 -> 3
    EXPECT_EQ(dirtyCellsOf(board), columnCells(1));
    // No frame is drawn in this test to empty the list, so it is reset by hand before the next
    // step.
    board.dirtyList.dirtyCount = 0;

    board.writeByte(0xB003, 0x0B);  // low three bits unchanged
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.readByte(0xB003), 0x0B);
    board.writeByte(0xB003, 0x02);
    EXPECT_EQ(dirtyCellsOf(board), columnCells(1));
    board.dirtyList.dirtyCount = 0;

    board.writeByte(0xB002, 0x40);  // a scroll value
    board.writeByte(0xB03E, 0x12);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);
    EXPECT_EQ(board.readByte(0xB002), 0x40);
    board.writeByte(0xB03F, 0x00);  // the last column's colour
    EXPECT_EQ(dirtyCellsOf(board), columnCells(31));
}

// Once 4095 entries are in, each further write replaces the last one. Entry 4093 therefore keeps
// write 4093, cell 1021, and entry 4094 ends with write 4999, cell 903.
TEST(JuxlowBoard, AFullListKeepsItsNewestEntryLast) {
    JuxlowBoard board;
    for (int write = 0; write < 5000; ++write) board.writeByte(0xA800 + write % 1024, write);
    EXPECT_EQ(board.dirtyList.dirtyCount, 4095);
    EXPECT_EQ(board.dirtyList.dirtyCells[4093], 4093 % 1024);
    EXPECT_EQ(board.dirtyList.dirtyCells[4094], 4999 % 1024);

    // A column change first cuts the list back to 4014 entries.
    board.writeByte(0xB001 + 2 * 7, 0x00);
    // The cut makes room for a whole column: its 32 entries take places 4014 to 4045, clear of the
    // limit of 4095.
    EXPECT_EQ(board.dirtyList.dirtyCount, 4014 + 32);
    EXPECT_EQ(board.dirtyList.dirtyCells[4013], 4013 % 1024);
    EXPECT_EQ(std::vector<int>(board.dirtyList.dirtyCells.begin() + 4014,
                               board.dirtyList.dirtyCells.begin() + 4046),
              columnCells(7));
}

TEST(JuxlowBoard, HookDoesNothingWhileTheLatchIsZero) {
    JuxlowRig rig;
    rig.board.regPC = 0x1234;
    rig.board.regSP = 0x5000;
    // Six calls are twice renderDivisor, so a call counted in spite of the zero latch would show
    // up as a paced frame.
    for (int call = 0; call < 6; ++call) EXPECT_EQ(rig.board.interruptCheck(), 0);
    EXPECT_EQ(rig.board.hookCalls, 0u);
    EXPECT_EQ(rig.framesPaced, 0);
    EXPECT_EQ(rig.board.regPC, 0x1234);
}

// The hook pushes PC, high byte first, and jumps to 0x0066: with SP at 0x5000, 0x12 goes to 0x4FFF
// and 0x34 to 0x4FFE. It returns the 13 cycles this took, or 0 when no interrupt was taken.
TEST(JuxlowBoard, HookTakesTheNmiAndDrawsEveryThirdCountedCall) {
    JuxlowRig rig;
    rig.board.writeByte(0xB808, 0x01);
    std::vector<int> framesAfterCall;
    for (int call = 0; call < 4; ++call) {
        // PC and SP are put back before each call, since the previous one moved both.
        rig.board.regPC = 0x1234;
        rig.board.regSP = 0x5000;
        rig.board.iff1 = rig.board.iff2 = 0;  // as after DI: the NMI comes all the same
        rig.board.interruptMode = call % 3;
        EXPECT_EQ(rig.board.interruptCheck(), 13);
        EXPECT_EQ(rig.board.regPC, 0x0066);
        EXPECT_EQ(rig.board.regSP, 0x4FFE);
        EXPECT_EQ(rig.board.readByte(0x4FFE), 0x34);
        EXPECT_EQ(rig.board.readByte(0x4FFF), 0x12);
        EXPECT_EQ(rig.board.iff1, 0);
        EXPECT_EQ(rig.board.iff2, 0);
        framesAfterCall.push_back(rig.framesPaced);
    }
    EXPECT_EQ(framesAfterCall, (std::vector<int>{0, 0, 1, 1}));

    // Latch 0 stops frames, interrupts and the count; a non-zero write resumes them.
    rig.board.iff1 = 1;
    rig.board.writeByte(0xB808, 0x00);
    for (int call = 0; call < 5; ++call) EXPECT_EQ(rig.board.interruptCheck(), 0);
    EXPECT_EQ(rig.board.hookCalls, 4u);
    rig.board.writeByte(0xB808, 0x02);
    EXPECT_EQ(rig.board.interruptCheck(), 13);
    EXPECT_EQ(rig.board.interruptCheck(), 13);
    EXPECT_EQ(rig.board.hookCalls, 6u);
    // The count went on from 4 rather than starting again, so the second of these calls is the
    // sixth and draws.
    EXPECT_EQ(rig.framesPaced, 2);
}

using testing::RomFolder;

// Bits 0 and 1 of each byte change places and the other six stay: 0x01 becomes 0x02, 0x55 becomes
// 0x56, and 0x03 and 0x00 are unchanged. The last byte is set too, to show that the exchange
// reaches the end of the file.
TEST_F(RomFolder, LoadsSixFilesAndExchangesBitsZeroAndOneOfTheFirstDataFile) {
    writeRom("juxlow.ic5", 4096, '\x01');
    writeRom("juxlow.ic6", 4096, '\x02');
    writeRom("juxlow.ic7", 4096, '\x03');
    writeRom("juxlow.ic8", 4097, '\x04');  // one byte too many is accepted
    std::string data606(2048, '\x00');
    // Built from a list of characters because a string literal would end at the zero byte.
    const std::string head = {'\x01', '\x02', '\x03', '\x00', '\xFD', '\xFE', '\x55', '\xAA'};
    data606.replace(0, head.size(), head);
    data606.back() = '\x01';
    writeFile("juxlow.606", data606);
    writeRom("juxlow.607", 2048, '\x01');

    JuxlowBoard board;
    EXPECT_TRUE(board.loadRoms());
    EXPECT_EQ(board.memory[0x0FFF], 0x01);
    EXPECT_EQ(board.memory[0x1000], 0x02);
    EXPECT_EQ(board.memory[0x2000], 0x03);
    EXPECT_EQ(board.memory[0x3FFF], 0x04);
    const std::vector<int> swapped(board.memory.get() + 0x8000, board.memory.get() + 0x8008);
    EXPECT_EQ(swapped, (std::vector<int>{0x02, 0x01, 0x03, 0x00, 0xFE, 0xFD, 0x56, 0xA9}));
    EXPECT_EQ(board.memory[0x87FF], 0x02);
    EXPECT_EQ(board.memory[0x8800], 0x01);  // the second data file is loaded as it is
    EXPECT_EQ(board.memory[0x8FFF], 0x01);
    EXPECT_EQ(board.memory[0x9000], 0xFF);
    EXPECT_EQ(board.dirtyList.dirtyCount, 0);  // loading marks nothing
}

// One bad file does not stop the loading, so missingFiles() can name every failure at once, in
// loading order. A short file counts as missing although the bytes it has are put in memory.
TEST_F(RomFolder, AMissingOrShortFileFailsTheSetAfterEveryFileIsTried) {
    writeRom("juxlow.ic5", 4096, '\x01');
    writeRom("juxlow.ic7", 4096, '\x03');
    writeRom("juxlow.ic8", 4096, '\x04');
    writeRom("juxlow.606", 2048, '\x01');
    writeRom("juxlow.607", 2047, '\x01');  // one byte short
    JuxlowBoard board;
    EXPECT_FALSE(board.loadRoms());
    EXPECT_EQ(board.memory[0x1000], 0xFF);  // juxlow.ic6 is missing
    EXPECT_EQ(board.memory[0x2000], 0x03);  // later files are still read
    // The bit exchange is done even when the set as a whole fails.
    EXPECT_EQ(board.memory[0x8000], 0x02);
    EXPECT_EQ(board.memory[0x8800], 0x01);
    EXPECT_EQ(board.missingFiles(), (std::vector<std::string>{"juxlow.ic6", "juxlow.607"}));
}

}  // namespace
}  // namespace zoop
