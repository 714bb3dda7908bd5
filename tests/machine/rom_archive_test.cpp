// ROM files in the zip archives of the current directory: found by name in any case,
// loaded like files (short entries fail the chunk), and every damaged archive or entry
// refused with a message naming it, never a crash. The archives are written here
// (tests/support/zip_writer.h), then damaged byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "machine/arcade_machine.h"
#include "tests/machine/rom_loading.h"
#include "tests/support/zip_writer.h"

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
void writeArchive(const std::string& path, const std::vector<Member>& members, bool stored = false,
                  bool zip64 = false) {
    testing::ZipWriter zip(path, zip64);
    for (const Member& member : members) zip.add(member.name, member.bytes, stored);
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
    EXPECT_EQ(m.romProblems, std::vector<std::string>{"game.2a is too short: game.2a in set.zip "
                                                      "holds 4095 bytes, 4096 are needed"});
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

// A name that is not a readable file does not hide the archive beside it: it is passed
// over, and said so.
TEST_F(RomArchive, ANameThatIsNoReadableFileIsPassedOverForTheArchive) {
    writeArchive("set.zip", {{"game.4a", pattern(0x100, 11)}, {"game.4b", pattern(0x100, 12)}});
    std::filesystem::create_directory("game.4a");
    std::vector<std::string> passedOver = {"game.4a is a folder, not a readable file: passed over"};
#ifndef _WIN32
    std::filesystem::create_symlink("nowhere", "GAME.4B");
    passedOver.push_back("GAME.4B is a link to nothing, not a readable file: passed over");
#endif
    const ArcadeMachine::RomChunk table[] = {{"game.4a", 0x0000, 0x100},
                                             {"game.4b", 0x1000, 0x100}};
    EXPECT_TRUE(m.loadRomTable(table)) << ::testing::PrintToString(m.romProblems);
    EXPECT_TRUE(holds(m, 0x0000, pattern(0x100, 11)));
    EXPECT_TRUE(holds(m, 0x1000, pattern(0x100, 12)));
    EXPECT_EQ(m.romProblems, passedOver);
}

// Two entries of one name in one archive, whatever their folders: which was meant cannot
// be known (a copy filled with zeros first would load), so the archive is refused whole,
// named with the name and both entries, and the next archive is looked in.
TEST_F(RomArchive, AnArchiveHoldingANameTwiceIsRefused) {
    const std::string good = pattern(0x100, 30);
    struct Case {
        const char* what;
        std::vector<Member> members;
        const char* problem;
    };
    const Case cases[] = {
        {"the same entry twice",
         {{"game.13a", std::string(0x100, '\0')}, {"game.13a", good}},
         "a.zip is refused: it holds game.13a twice (game.13a and game.13a)"},
        {"a folder's entry before the top-level one",
         {{"\xE6\x97\xA5\xE6\x9C\xAC/game.13a", "too short"}, {"game.13a", good}},
         "a.zip is refused: it holds game.13a twice (\xE6\x97\xA5\xE6\x9C\xAC/game.13a and "
         "game.13a)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeArchive("a.zip", c.members);
        TestMachine alone;
        EXPECT_FALSE(alone.loadChunk("game.13a", 0x0000, 0x100));
        EXPECT_EQ(alone.romProblems, std::vector<std::string>{c.problem});
        writeArchive("b.zip", {{"game.13a", pattern(0x100, 31)}});
        TestMachine withAnother;
        EXPECT_TRUE(withAnother.loadChunk("game.13a", 0x0000, 0x100));
        EXPECT_TRUE(holds(withAnother, 0x0000, pattern(0x100, 31)));
        std::filesystem::remove("b.zip");
    }
    // Names the set does not ask for may come twice; spellings that differ are no
    // duplicate (the exact one is taken).
    writeArchive(
        "a.zip",
        {{"readme.txt", "a"}, {"docs/readme.txt", "b"}, {"GAME.13A", "x"}, {"game.13a", good}});
    TestMachine fine;
    EXPECT_TRUE(fine.loadChunk("game.13a", 0x0000, 0x100))
        << ::testing::PrintToString(fine.romProblems);
    EXPECT_TRUE(holds(fine, 0x0000, good));
}

// A short file or entry is named with where it was found and how short it is.
TEST_F(RomArchive, AShortFileOrEntrySaysWhereItWasFoundAndWhy) {
    writeArchive("set.zip", {{"roms/game.14a", pattern(10, 32)}});
    folder.writeFile("GAME.14B", pattern(20, 33));
    const ArcadeMachine::RomChunk table[] = {{"game.14a", 0x0000, 0x100},
                                             {"game.14b", 0x1000, 0x100}};
    EXPECT_FALSE(m.loadRomTable(table));
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"game.14a", "game.14b"}));
    EXPECT_EQ(m.romProblems,
              (std::vector<std::string>{
                  "game.14a is too short: roms/game.14a in set.zip holds 10 bytes, 256 are needed",
                  "game.14b is too short: GAME.14B holds 20 bytes, 256 are needed"}));
}

// A program put in front of an archive whose offsets were not moved (`cat stub set.zip`)
// leaves it readable: the directory is found by where it ends.
TEST_F(RomArchive, AnArchiveBehindAStubIsReadAsUnzipReadsIt) {
    for (const bool zip64 : {false, true}) {
        SCOPED_TRACE(zip64 ? "zip64" : "plain");
        writeArchive("set.zip",
                     {{"game.15a", pattern(0x1000, 34)}, {"sub/game.15b", pattern(0x800, 35)}},
                     /*stored=*/false, zip64);
        writeWhole("set.zip", pattern(5000, 36) + readWhole("set.zip"));
        const ArcadeMachine::RomChunk table[] = {{"game.15a", 0x0000, 0x1000},
                                                 {"game.15b", 0x1000, 0x800}};
        TestMachine fresh;
        EXPECT_TRUE(fresh.loadRomTable(table)) << ::testing::PrintToString(fresh.romProblems);
        EXPECT_TRUE(holds(fresh, 0x0000, pattern(0x1000, 34)));
        EXPECT_TRUE(holds(fresh, 0x1000, pattern(0x800, 35)));
    }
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

TEST_F(RomArchive, AnEntryLongerThanItsChunkIsCheckedWholeBeforeItIsUsed) {
    // A 4097-byte entry read for a 4096-byte chunk: damage anywhere in it, inside the
    // chunk or in the byte past it, is refused, and nothing of it is used.
    const std::string bytes = pattern(0x1001, 16);
    for (const size_t damagedAt : {size_t{0}, size_t{2}, size_t{0xFFF}, size_t{0x1000}}) {
        SCOPED_TRACE(damagedAt);
        writeArchive("set.zip", {{"game.8a", bytes}}, /*stored=*/true);
        std::string zip = readWhole("set.zip");
        const size_t data = zip.find("game.8a") + 7;
        zip[data + damagedAt] = static_cast<char>(zip[data + damagedAt] ^ 0xFF);
        writeWhole("set.zip", zip);
        TestMachine fresh;
        EXPECT_FALSE(fresh.loadChunk("game.8a", 0x0000, 0x1000));
        EXPECT_TRUE(anyProblemSays(fresh, "game.8a in set.zip is damaged (CRC error)"))
            << ::testing::PrintToString(fresh.romProblems);
    }
}

TEST_F(RomArchive, AnExactSpellingInALaterArchiveWinsAsForFiles) {
    writeArchive("a.zip", {{"GAME.9A", pattern(0x100, 17)}, {"GAME.9B", pattern(0x100, 18)}});
    writeArchive("b.zip", {{"game.9a", pattern(0x100, 19)}, {"Game.9b", pattern(0x100, 20)}});
    writeArchive("c.zip", {{"game.9b", pattern(0x100, 21)}});
    const ArcadeMachine::RomChunk table[] = {{"game.9a", 0x0000, 0x100},
                                             {"game.9b", 0x1000, 0x100}};
    EXPECT_TRUE(m.loadRomTable(table));
    EXPECT_TRUE(holds(m, 0x0000, pattern(0x100, 19)));  // b.zip spells it exactly
    EXPECT_TRUE(holds(m, 0x1000, pattern(0x100, 21)));  // so does c.zip
    writeArchive("c.zip", {{"GAME.9B", pattern(0x100, 22)}});
    TestMachine fresh;  // no exact spelling: the first archive's, the least spelling there
    EXPECT_TRUE(fresh.loadChunk("game.9b", 0x1000, 0x100));
    EXPECT_TRUE(holds(fresh, 0x1000, pattern(0x100, 18)));
}

TEST_F(RomArchive, AZip64ArchiveLoadsLikeAnyOther) {
    writeArchive("big.zip", {{"game.10a", pattern(0x1000, 23)}, {"game.10b", pattern(0x800, 24)}},
                 /*stored=*/false, /*zip64=*/true);
    writeArchive("stored.zip", {{"game.10c", pattern(0x400, 25)}}, /*stored=*/true,
                 /*zip64=*/true);
    const ArcadeMachine::RomChunk table[] = {
        {"game.10a", 0x0000, 0x1000}, {"game.10b", 0x1000, 0x800}, {"game.10c", 0x2000, 0x400}};
    EXPECT_TRUE(m.loadRomTable(table)) << ::testing::PrintToString(m.romProblems);
    EXPECT_TRUE(holds(m, 0x0000, pattern(0x1000, 23)));
    EXPECT_TRUE(holds(m, 0x1000, pattern(0x800, 24)));
    EXPECT_TRUE(holds(m, 0x2000, pattern(0x400, 25)));
}

TEST_F(RomArchive, EachDamagedArchiveIsNamedOncePerLoad) {
    writeWhole("0bad.zip", pattern(3000, 26));
    writeWhole("1bad.zip", "");
    writeWhole("2bad.zip", pattern(100, 27));
    const ArcadeMachine::RomChunk table[] = {
        {"game.11a", 0x0000, 0x100}, {"game.11b", 0x1000, 0x100}, {"game.11c", 0x2000, 0x100}};
    EXPECT_FALSE(m.loadRomTable(table));
    EXPECT_EQ(m.missingFiles().size(), 3u);
    ASSERT_EQ(m.romProblems.size(), 3u) << ::testing::PrintToString(m.romProblems);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.romProblems[i].rfind(std::to_string(i) + "bad.zip is not a readable", 0), 0u)
            << m.romProblems[i];
    }
}

TEST_F(RomArchive, AStopRequestEndsTheLoadWithoutAComplaint) {
    writeArchive("set.zip", {{"game.12a", pattern(0x100, 28)}});
    m.requestStop();
    const ArcadeMachine::RomChunk table[] = {{"game.12a", 0x0000, 0x100}};
    EXPECT_FALSE(m.loadRomTable(table));
    EXPECT_TRUE(m.romProblems.empty());
}

}  // namespace
}  // namespace zoop
