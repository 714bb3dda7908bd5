// ROM files on a POSIX file system: FIFOs and unreadable files, and names that differ
// only in case (side by side, or behind a path, which is taken as given).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/machine/rom_loading.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;
using testing::RomLoading;
using testing::TestMachine;

TEST_F(RomLoading, AFifoWithTheFilesNameCountsAsMissingWithoutBlocking) {
    ASSERT_EQ(mkfifo("game.4a", 0600), 0);
    EXPECT_FALSE(m.loadChunk("game.4a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
}

TEST_F(RomLoading, AnUnreadableFileCountsAsMissing) {
    writeCountingRom("locked", 0x100, 5);
    fs::permissions("locked", fs::perms::none);
    if (access("locked", R_OK) == 0) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_FALSE(m.loadChunk("locked", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
}

TEST_F(RomLoading, TheExactNameIsPreferredToOtherSpellings) {
    writeCountingRom("game.6e", 0x100, 1);
    writeCountingRom("game.6E", 0x100, 2);
    writeCountingRom("GAME.6E", 0x100, 3);
    EXPECT_TRUE(m.loadChunk("game.6E", 0x0000, 0x100));
    EXPECT_TRUE(holdsCountingRom(m, 0x0000, 0x100, 2));
}

// With several spellings and no exact one, the choice depends neither on the order in
// which the files were made nor on the directory's order: the least name is taken.
TEST_F(RomLoading, AmongSeveralSpellingsTheLeastNameIsTaken) {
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
            writeCountingRom(spellings[at], 0x100, static_cast<int>(at));
        }
        TestMachine fresh;
        EXPECT_TRUE(fresh.loadChunk("game.6E", 0x0000, 0x100));
        const auto least = std::find(spellings.begin(), spellings.end(), "GAME.6E");
        EXPECT_TRUE(
            holdsCountingRom(fresh, 0x0000, 0x100, static_cast<int>(least - spellings.begin())));
        for (const std::string& name : spellings) fs::remove(name);
    }
}

// Only a regular file counts, under any spelling, and a failure is always reported
// under the name the table gives.
TEST_F(RomLoading, OnlyARegularFileCountsUnderAnySpelling) {
    fs::create_directory("GAME.7A");
    ASSERT_EQ(mkfifo("Game.7a", 0600), 0);
    EXPECT_FALSE(m.loadChunk("game.7a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);

    // A directory with the exact name does not hide a file spelled another way.
    fs::create_directory("game.7b");
    writeCountingRom("GAME.7B", 0x100, 6);
    EXPECT_TRUE(m.loadChunk("game.7b", 0x0100, 0x100));
    EXPECT_TRUE(holdsCountingRom(m, 0x0100, 0x100, 6));

    writeCountingRom("GAME.7C", 0xFF, 8);  // one byte short
    EXPECT_FALSE(m.loadChunk("game.7c", 0x0200, 0x100));
    EXPECT_FALSE(m.loadChunk("game.7d", 0x0300, 0x100));
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.7a", "game.7c", "game.7d"}));
}

TEST_F(RomLoading, OtherSpellingsAreLookedForInTheCurrentDirectoryOnly) {
    fs::create_directory("sub");
    writeCountingRom("sub/GAME.8A", 0x10, 2);
    EXPECT_FALSE(m.loadChunk("game.8a", 0x0000, 0x10));
    EXPECT_FALSE(m.loadChunk("sub/game.8a", 0x0000, 0x10));  // a path is taken as given
    fs::current_path("sub");
    EXPECT_TRUE(m.loadChunk("game.8a", 0x0000, 0x10));
}

}  // namespace
}  // namespace zoop
