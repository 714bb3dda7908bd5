// Reading ROM files from the current directory into the memory image, and the
// message shown when a set is incomplete.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "machine/arcade_machine.h"
#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;

class TestMachine : public ArcadeMachine {
public:
    TestMachine() : ArcadeMachine(3.0, kArrowDigitLayout) {}
};

// Runs each test in a fresh scratch folder, which is the current directory.
class RomFolder : public ::testing::Test {
protected:
    // A file whose byte i is (seed + i) & 0xFF.
    static void writeFile(const std::string& name, int size, int seed) {
        std::ofstream out(name, std::ios::binary);
        for (int i = 0; i < size; ++i) out.put(static_cast<char>((seed + i) & 0xFF));
    }
    static bool holds(const TestMachine& m, int address, int size, int seed) {
        for (int i = 0; i < size; ++i) {
            if (m.memory[address + i] != ((seed + i) & 0xFF)) return false;
        }
        return true;
    }

    testing::ScratchFolder folder;
    TestMachine m;
};

TEST_F(RomFolder, ExactSizeLoadsTheChunkAndNothingAround) {
    writeFile("game.1a", 0x800, 7);
    EXPECT_TRUE(m.loadChunk("game.1a", 0x1000, 0x800));
    EXPECT_TRUE(holds(m, 0x1000, 0x800, 7));
    EXPECT_EQ(m.memory[0x0FFF], 0xFF);
    EXPECT_EQ(m.memory[0x1800], 0xFF);
    EXPECT_TRUE(m.missingFiles().empty());
}

TEST_F(RomFolder, EveryChunkIsAttemptedAfterAMissingOne) {
    writeFile("game.1a", 0x100, 1);
    writeFile("game.1c", 0x100, 3);
    const ArcadeMachine::RomChunk table[] = {
        {"game.1a", 0x0000, 0x100},
        {"game.1b", 0x0100, 0x100},
        {"game.1c", 0x0200, 0x100},
    };
    EXPECT_FALSE(m.loadRomTable(table));
    EXPECT_TRUE(holds(m, 0x0000, 0x100, 1));
    EXPECT_EQ(m.memory[0x0100], 0xFF);
    EXPECT_TRUE(holds(m, 0x0200, 0x100, 3));
    EXPECT_EQ(m.missingFiles(), std::vector<std::string>{"game.1b"});
}

TEST_F(RomFolder, LengthDecidesTheResult) {
    struct Case {
        int fileSize;
        bool loaded;
    };
    const Case cases[] = {{0x3FF, false}, {0x401, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSize);
        TestMachine fresh;
        writeFile("game.2a", c.fileSize, 9);
        EXPECT_EQ(fresh.loadChunk("game.2a", 0x4000, 0x400), c.loaded);
        // What the file held is kept; nothing lands past the chunk.
        const int delivered = std::min(c.fileSize, 0x400);
        EXPECT_TRUE(holds(fresh, 0x4000, delivered, 9));
        EXPECT_EQ(fresh.memory[0x4000 + delivered], 0xFF);
        EXPECT_EQ(fresh.missingFiles().size(), c.loaded ? 0u : 1u);
    }
}

TEST_F(RomFolder, ADirectoryWithTheFilesNameCountsAsMissing) {
    fs::create_directory("game.3a");
    EXPECT_FALSE(m.loadChunk("game.3a", 0x0000, 0x100));
    EXPECT_FALSE(m.loadChunk("game.3a", 0x0000, 0));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.3a", "game.3a"}));
}

TEST_F(RomFolder, AFifoWithTheFilesNameCountsAsMissingWithoutBlocking) {
    ASSERT_EQ(mkfifo("game.4a", 0600), 0);
    EXPECT_FALSE(m.loadChunk("game.4a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
}

TEST_F(RomFolder, AnUnreadableFileCountsAsMissing) {
    writeFile("locked", 0x100, 5);
    fs::permissions("locked", fs::perms::none);
    if (access("locked", R_OK) == 0) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_FALSE(m.loadChunk("locked", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
}

TEST_F(RomFolder, NamesAreLookedUpInTheCurrentDirectoryOnly) {
    fs::create_directory("sub");
    writeFile("sub/game.4a", 0x10, 2);
    EXPECT_FALSE(m.loadChunk("game.4a", 0x0000, 0x10));
    fs::current_path("sub");
    EXPECT_TRUE(m.loadChunk("game.4a", 0x0000, 0x10));
}

TEST_F(RomFolder, AChunkRunningPastTheImageLoadsWhatFitsAndFails) {
    writeFile("game.5a", 0x20, 4);
    EXPECT_FALSE(m.loadChunk("game.5a", 0xFFF0, 0x20));
    EXPECT_TRUE(holds(m, 0xFFF0, 0x10, 4));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    EXPECT_FALSE(m.loadChunk("game.5a", 0x10000, 0x10));
    EXPECT_FALSE(m.loadChunk("game.5a", -1, 0x10));
}

// Users keep ROM files under names in any case; the table's spelling is only one of them.
TEST_F(RomFolder, AFileIsFoundWhateverTheCaseOfItsName) {
    const char* const spellings[] = {"game.6e", "GAME.6E", "Game.6e", "gAmE.6E"};
    for (const char* onDisk : spellings) {
        SCOPED_TRACE(onDisk);
        writeFile(onDisk, 0x100, 0x21);
        TestMachine fresh;
        EXPECT_TRUE(fresh.loadChunk("game.6E", 0x2000, 0x100));
        EXPECT_TRUE(holds(fresh, 0x2000, 0x100, 0x21));
        EXPECT_TRUE(fresh.missingFiles().empty());
        fs::remove(onDisk);
    }
}

TEST_F(RomFolder, TheExactNameIsPreferredToOtherSpellings) {
    writeFile("game.6e", 0x100, 1);
    writeFile("game.6E", 0x100, 2);
    writeFile("GAME.6E", 0x100, 3);
    EXPECT_TRUE(m.loadChunk("game.6E", 0x0000, 0x100));
    EXPECT_TRUE(holds(m, 0x0000, 0x100, 2));
}

// With several spellings and no exact one, the choice depends neither on the order in
// which the files were made nor on the directory's order: the least name is taken.
TEST_F(RomFolder, AmongSeveralSpellingsTheLeastNameIsTaken) {
    std::vector<std::string> spellings;  // every spelling of "game.6e" but the exact one
    for (int upper = 0; upper < 32; ++upper) {
        std::string name = "game.6e";
        const size_t letters[] = {0, 1, 2, 3, 6};
        for (int bit = 0; bit < 5; ++bit) {
            if (upper & (1 << bit)) name[letters[bit]] = static_cast<char>(name[letters[bit]] - 32);
        }
        if (name != "game.6E") spellings.push_back(name);
    }
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "made in reverse order" : "made in order");
        for (size_t i = 0; i < spellings.size(); ++i) {
            const size_t at = reversed ? spellings.size() - 1 - i : i;
            writeFile(spellings[at], 0x100, static_cast<int>(at));
        }
        TestMachine fresh;
        EXPECT_TRUE(fresh.loadChunk("game.6E", 0x0000, 0x100));
        const auto least = std::find(spellings.begin(), spellings.end(), "GAME.6E");
        EXPECT_TRUE(holds(fresh, 0x0000, 0x100, static_cast<int>(least - spellings.begin())));
        for (const std::string& name : spellings) fs::remove(name);
    }
}

// Only a regular file counts, under any spelling, and a failure is always reported
// under the name the table gives.
TEST_F(RomFolder, OnlyARegularFileCountsUnderAnySpelling) {
    fs::create_directory("GAME.7A");
    ASSERT_EQ(mkfifo("Game.7a", 0600), 0);
    EXPECT_FALSE(m.loadChunk("game.7a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);

    // A directory with the exact name does not hide a file spelled another way.
    fs::create_directory("game.7b");
    writeFile("GAME.7B", 0x100, 6);
    EXPECT_TRUE(m.loadChunk("game.7b", 0x0100, 0x100));
    EXPECT_TRUE(holds(m, 0x0100, 0x100, 6));

    writeFile("GAME.7C", 0xFF, 8);  // one byte short
    EXPECT_FALSE(m.loadChunk("game.7c", 0x0200, 0x100));
    EXPECT_FALSE(m.loadChunk("game.7d", 0x0300, 0x100));
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.7a", "game.7c", "game.7d"}));
}

TEST_F(RomFolder, OtherSpellingsAreLookedForInTheCurrentDirectoryOnly) {
    fs::create_directory("sub");
    writeFile("sub/GAME.8A", 0x10, 2);
    EXPECT_FALSE(m.loadChunk("game.8a", 0x0000, 0x10));
    EXPECT_FALSE(m.loadChunk("sub/game.8a", 0x0000, 0x10));  // a path is taken as given
    fs::current_path("sub");
    EXPECT_TRUE(m.loadChunk("game.8a", 0x0000, 0x10));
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
