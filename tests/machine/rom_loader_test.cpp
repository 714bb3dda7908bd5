// Reading ROM files from the current directory into the memory image, and the
// message shown when a set is incomplete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/arcade_machine.h"
#include "tests/machine/rom_loading.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;
using testing::RomLoading;
using testing::TestMachine;

TEST_F(RomLoading, ExactSizeLoadsTheChunkAndNothingAround) {
    writeCountingRom("game.1a", 0x800, 7);
    EXPECT_TRUE(m.loadChunk("game.1a", 0x1000, 0x800));
    EXPECT_TRUE(holdsCountingRom(m, 0x1000, 0x800, 7));
    // 0x0FFF and 0x1800 are the neighbours of the chunk, which fills 0x1000 to 0x17FF. Both must
    // still hold 0xFF, the value these tests expect of memory that no load has written.
    EXPECT_EQ(m.memory[0x0FFF], 0xFF);
    EXPECT_EQ(m.memory[0x1800], 0xFF);
    EXPECT_TRUE(m.missingFiles().empty());
}

TEST_F(RomLoading, EveryChunkIsAttemptedAfterAMissingOne) {
    writeCountingRom("game.1a", 0x100, 1);
    writeCountingRom("game.1c", 0x100, 3);
    const ArcadeMachine::RomChunk table[] = {
        {"game.1a", 0x0000, 0x100},
        {"game.1b", 0x0100, 0x100},
        {"game.1c", 0x0200, 0x100},
    };
    // One failed chunk makes the whole table fail, yet the entry after the gap must still be
    // loaded, so the result cannot come from stopping at the first failure.
    EXPECT_FALSE(m.loadRomTable(table));
    EXPECT_TRUE(holdsCountingRom(m, 0x0000, 0x100, 1));
    EXPECT_EQ(m.memory[0x0100], 0xFF);
    EXPECT_TRUE(holdsCountingRom(m, 0x0200, 0x100, 3));
    EXPECT_EQ(m.missingFiles(), std::vector<std::string>{"game.1b"});
}

TEST_F(RomLoading, AfterAStopRequestNoFileIsRead) {
    writeCountingRom("game.1a", 0x100, 1);
    // The file exists at its full size, so only the stop request can make this load fail. The name
    // is still listed as missing.
    m.requestStop();
    EXPECT_FALSE(m.loadChunk("game.1a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    EXPECT_EQ(m.missingFiles(), std::vector<std::string>{"game.1a"});
}

TEST_F(RomLoading, LengthDecidesTheResult) {
    struct Case {
        int fileSize;
        bool loaded;
    };
    // One byte short, one byte long and empty, against a chunk of 0x400 bytes.
    const Case cases[] = {{0x3FF, false}, {0x401, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSize);
        // A new machine for each case, since bytes and missing names left by the case before would
        // spoil the checks below.
        TestMachine fresh;
        writeCountingRom("game.2a", c.fileSize, 9);
        EXPECT_EQ(fresh.loadChunk("game.2a", 0x4000, 0x400), c.loaded);
        // What the file held is kept; nothing lands past the chunk.
        const int delivered = std::min(c.fileSize, 0x400);
        EXPECT_TRUE(holdsCountingRom(fresh, 0x4000, delivered, 9));
        // For the short file this is 0x43FF, the last byte of the chunk itself, left unwritten;
        // for the long one it is 0x4400, where its extra byte would land.
        EXPECT_EQ(fresh.memory[0x4000 + delivered], 0xFF);
        EXPECT_EQ(fresh.missingFiles().size(), c.loaded ? 0u : 1u);
    }
}

TEST_F(RomLoading, ADirectoryWithTheFilesNameCountsAsMissing) {
    fs::create_directory("game.3a");
    EXPECT_FALSE(m.loadChunk("game.3a", 0x0000, 0x100));
    // Even a request for no bytes fails, so the directory is turned down for what it is and not
    // for a lack of data.
    EXPECT_FALSE(m.loadChunk("game.3a", 0x0000, 0));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    // Each failed call adds its name, so a repeated failure is listed twice.
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.3a", "game.3a"}));
}

TEST_F(RomLoading, NamesAreLookedUpInTheCurrentDirectoryOnly) {
    fs::create_directory("sub");
    writeCountingRom("sub/game.4a", 0x10, 2);
    EXPECT_FALSE(m.loadChunk("game.4a", 0x0000, 0x10));
    fs::current_path("sub");
    EXPECT_TRUE(m.loadChunk("game.4a", 0x0000, 0x10));
}

TEST_F(RomLoading, AChunkRunningPastTheImageLoadsWhatFitsAndFails) {
    writeCountingRom("game.5a", 0x20, 4);
    // The chunk would end at 0x10010, so only its first 0x10 bytes fit below 0x10000.
    EXPECT_FALSE(m.loadChunk("game.5a", 0xFFF0, 0x20));
    EXPECT_TRUE(holdsCountingRom(m, 0xFFF0, 0x10, 4));
    // The bytes that do not fit must not wrap round to address 0.
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    EXPECT_FALSE(m.loadChunk("game.5a", 0x10000, 0x10));
    EXPECT_FALSE(m.loadChunk("game.5a", -1, 0x10));
}

// Users keep ROM files under names in any case; the table's spelling is only one of them.
TEST_F(RomLoading, AFileIsFoundWhateverTheCaseOfItsName) {
    // None of these is the requested "game.6E", so no turn can pass through an exact match.
    const char* const spellings[] = {"game.6e", "GAME.6E", "Game.6e", "gAmE.6E"};
    for (const char* onDisk : spellings) {
        SCOPED_TRACE(onDisk);
        writeCountingRom(onDisk, 0x100, 0x21);
        TestMachine fresh;
        EXPECT_TRUE(fresh.loadChunk("game.6E", 0x2000, 0x100));
        EXPECT_TRUE(holdsCountingRom(fresh, 0x2000, 0x100, 0x21));
        EXPECT_TRUE(fresh.missingFiles().empty());
        // Leaves one spelling in the folder per turn; otherwise an earlier file could satisfy the
        // next lookup.
        fs::remove(onDisk);
    }
}

TEST(MissingRomMessage, IsThreeParagraphsNamingTheProgram) {
    EXPECT_EQ(missingRomMessage("Zoop Quarble"),
              "One or more of the ROM files could not be found/loaded.\n"
              "\n"
              "Zoop Quarble is an EMULATOR, and requires these ROM files in order to work "
              "properly. Due to copyright reasons, they cannot be supplied with this program.\n"
              "\n"
              "Please see the README.TXT file for information on how to obtain these files.");
    // Every program's text fits the 511-character string buffer it is loaded into.
    for (const char* name :
         {"Zoop Quarble", "Zoop Trovel", "Zoop Hobarth", "Zoop Pellorin", "Zoop Juxlow"}) {
        EXPECT_LT(missingRomMessage(name).size(), 511u) << name;
    }
}

}  // namespace
}  // namespace zoop
