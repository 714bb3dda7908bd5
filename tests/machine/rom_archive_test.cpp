// ROM files in the zip archives of the current directory: found by name in any case,
// loaded like files (short entries fail the chunk), and every damaged archive or entry
// refused with a message naming it, never a crash. The archives are written here with
// libzip, then damaged byte by byte.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "machine/arcade_machine.h"
#include "machine/rom_archive.h"
#include "tests/machine/rom_loading.h"

namespace zoop {
namespace {

using testing::TestMachine;

// Bytes whose i-th is (seed + i * 7) & 0xFF; compressible, but not a run of one byte.
std::string pattern(size_t size, int seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((seed + i * 7) & 0xFF);
    return bytes;
}

struct Member {
    std::string name;
    std::string bytes;
};

// Writes a zip archive holding the members, each deflated unless stored is set.
void writeArchive(const std::string& path, const std::vector<Member>& members,
                  bool stored = false) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const Member& member : members) {
        zip_source_t* source = zip_source_buffer(archive, member.bytes.data(), member.bytes.size(),
                                                 0);
        ASSERT_NE(source, nullptr);
        const zip_int64_t index = zip_file_add(archive, member.name.c_str(), source,
                                               ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void putLittle32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Every header's uncompressed size field (local header offset 22, central directory
// offset 24) set to value: the entry then holds more than its size field says.
void claimSize(std::string& bytes, uint32_t value) {
    for (size_t at = 0; at + 46 <= bytes.size(); ++at) {
        if (bytes.compare(at, 4, "PK\x03\x04") == 0) putLittle32(bytes, at + 22, value);
        if (bytes.compare(at, 4, "PK\x01\x02") == 0) putLittle32(bytes, at + 24, value);
    }
}

bool holds(const TestMachine& m, int address, const std::string& bytes) {
    return std::memcmp(m.memory.get() + address, bytes.data(), bytes.size()) == 0;
}

bool anyProblemSays(const TestMachine& m, const std::string& text) {
    for (const std::string& problem : m.romProblems) {
        if (problem.find(text) != std::string::npos) return true;
    }
    return false;
}

class RomArchive : public testing::RomLoading {};

TEST_F(RomArchive, AZippedSetLoadsWhateverTheCaseOrFolderOfItsEntries) {
    ASSERT_TRUE(romArchivesSupported());
    const std::string first = pattern(0x1000, 1), second = pattern(0x800, 2),
                      third = pattern(0x1000, 3);
    writeArchive("Game.ZIP", {{"GAME.1A", first}, {"sub/game.1b", second}, {"game.1c", third}});
    EXPECT_TRUE(m.loadChunk("game.1a", 0x0000, 0x1000));
    EXPECT_TRUE(m.loadChunk("game.1b", 0x2000, 0x800));
    EXPECT_TRUE(m.loadChunk("Game.1C", 0x3000, 0x1000));
    EXPECT_TRUE(holds(m, 0x0000, first));
    EXPECT_TRUE(holds(m, 0x2000, second));
    EXPECT_TRUE(holds(m, 0x3000, third));
    EXPECT_TRUE(m.missingFiles().empty());
    EXPECT_TRUE(m.romProblems.empty());
}

TEST_F(RomArchive, LengthDecidesAsForFilesAndAMissingEntryIsMissing) {
    const std::string shortOne = pattern(0xFFF, 4);
    writeArchive("set.zip", {{"game.2a", shortOne},
                             {"game.2b", pattern(0x1001, 5)},
                             {"game.2d", pattern(0x100000, 6)}});
    EXPECT_FALSE(m.loadChunk("game.2a", 0x0000, 0x1000));  // one byte short
    EXPECT_TRUE(holds(m, 0x0000, shortOne));               // what it held is loaded
    EXPECT_TRUE(m.loadChunk("game.2b", 0x1000, 0x1000));   // one byte long
    EXPECT_FALSE(m.loadChunk("game.2c", 0x2000, 0x1000));  // not there
    EXPECT_TRUE(m.loadChunk("game.2d", 0x3000, 0x1000));   // a megabyte: its first bytes
    EXPECT_TRUE(holds(m, 0x3000, pattern(0x1000, 6)));
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.2a", "game.2c"}));
    EXPECT_TRUE(m.romProblems.empty());
}

TEST_F(RomArchive, AFileInTheFolderComesFirstAndTheArchivesGoInNameOrder) {
    writeArchive("b.zip", {{"game.3a", pattern(0x100, 7)}, {"game.3b", pattern(0x100, 8)}});
    writeArchive("a.zip", {{"game.3b", pattern(0x100, 9)}});
    folder.writeFile("GAME.3A", pattern(0x100, 10));
    EXPECT_TRUE(m.loadChunk("game.3a", 0x0000, 0x100));
    EXPECT_TRUE(holds(m, 0x0000, pattern(0x100, 10)));
    EXPECT_TRUE(m.loadChunk("game.3b", 0x1000, 0x100));
    EXPECT_TRUE(holds(m, 0x1000, pattern(0x100, 9)));
}

TEST_F(RomArchive, SomethingElseUnderTheNameIsNotReplacedByAnEntry) {
    writeArchive("set.zip", {{"game.4a", pattern(0x100, 11)}});
    std::filesystem::create_directory("game.4a");
    EXPECT_FALSE(m.loadChunk("game.4a", 0x0000, 0x100));
}

TEST_F(RomArchive, DamagedArchivesAreRefusedByNameAndPassedOver) {
    writeArchive("good.zip", {{"game.5a", pattern(0x1000, 12)}});
    const std::string good = readWhole("good.zip");
    writeWhole("0garbage.zip", pattern(3000, 13));
    writeWhole("1empty.zip", "");
    writeWhole("2cut.zip", good.substr(0, good.size() / 2));
    std::string noDirectory = good;
    noDirectory.resize(noDirectory.size() - 10);  // the end record cut short
    writeWhole("3end.zip", noDirectory);
    EXPECT_TRUE(m.loadChunk("game.5a", 0x0000, 0x1000));  // found in the good one at last
    for (const char* bad : {"0garbage.zip", "1empty.zip", "2cut.zip", "3end.zip"}) {
        EXPECT_TRUE(anyProblemSays(m, std::string(bad) + " is not a readable zip archive")) << bad;
    }
}

TEST_F(RomArchive, AnEntryLargerThanItsSizeFieldSaysIsRefused) {
    // The entry holds 64 KB; its headers say 4 KB, or 100 bytes.
    for (const bool stored : {false, true}) {
        for (const uint32_t claimed : {0x1000u, 100u}) {
            SCOPED_TRACE(std::to_string(stored) + " " + std::to_string(claimed));
            writeArchive("set.zip", {{"game.6a", pattern(0x10000, 14)}}, stored);
            std::string bytes = readWhole("set.zip");
            claimSize(bytes, claimed);
            writeWhole("set.zip", bytes);
            TestMachine fresh;
            EXPECT_FALSE(fresh.loadChunk("game.6a", 0x0000, 0x1000));
            EXPECT_TRUE(anyProblemSays(fresh, "game.6a in set.zip"))
                << ::testing::PrintToString(fresh.romProblems);
        }
    }
}

TEST_F(RomArchive, AnEntryWithDamagedDataIsRefused) {
    writeArchive("set.zip", {{"game.7a", pattern(0x1000, 15)}}, /*stored=*/true);
    std::string bytes = readWhole("set.zip");
    const size_t data = bytes.find("game.7a") + 7;  // the stored bytes follow the local header
    bytes[data + 100] = static_cast<char>(bytes[data + 100] ^ 0x55);
    writeWhole("set.zip", bytes);
    EXPECT_FALSE(m.loadChunk("game.7a", 0x0000, 0x1000));
    EXPECT_TRUE(anyProblemSays(m, "game.7a in set.zip is damaged"))
        << ::testing::PrintToString(m.romProblems);
}

}  // namespace
}  // namespace zoop
