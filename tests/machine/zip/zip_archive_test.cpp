// The zip reader on archives that lie: every bound holds before work is done, and a
// stop request ends a long directory walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "machine/zip/zip_archive.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/zip_writer.h"

namespace zoop {
namespace {

// Writes real archives with ZipWriter, patches chosen header bytes in memory and hands the result
// to ZipArchive. Since all other bytes stay as written, a refusal can be traced to the patched
// field. Lies in an entry surface at read, lies in the end record already at open, and the walk
// test patches nothing. The relative file names resolve inside the fixture's scratch folder.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Pass names in empty: entry i is matched with names[i]. The names are assigned only after the
// walk, because a growing vector moves its strings and a reference taken earlier could go stale.
// Keep names alive and unchanged while the entries are in use.
std::vector<ZipEntry> entriesOf(ZipArchive& archive, std::vector<std::string>& names) {
    std::vector<ZipEntry> entries;
    EXPECT_TRUE(archive.forEachEntry(
        [&](const ZipEntry& entry) {
            names.emplace_back(entry.name);
            entries.push_back(entry);
            return true;
        },
        nullptr))
        << archive.error();
    for (size_t i = 0; i < entries.size(); ++i) entries[i].name = names[i];
    return entries;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    testing::ScratchFolder folder;
    std::vector<std::string> names;
};

TEST_F(ZipArchiveTest, ASizeFieldBeyondTheBoundIsRefusedUnread) {
    // A megabyte of zeros deflates to about a kilobyte; its size field then says
    // 4 GB - 2, as a zip bomb's does (all ones would mean "in the zip64 extra").
    { testing::ZipWriter("bomb.zip").add("zeros", std::string(1 << 20, '\0')); }
    std::string bytes = readWhole("bomb.zip");
    const size_t directory = bytes.rfind("PK\x01\x02");
    // Offset 24 of a central directory header is the uncompressed size, little-endian: FE FF FF FF
    // reads as 0xFFFFFFFE.
    bytes[directory + 24] = '\xFE';
    for (int i = 1; i < 4; ++i) bytes[directory + 24 + i] = '\xFF';
    writeWhole("bomb.zip", bytes);
    ZipArchive archive;
    ASSERT_TRUE(archive.open("bomb.zip")) << archive.error();
    std::vector<ZipEntry> entries = entriesOf(archive, names);
    ASSERT_EQ(entries.size(), 1u);
    uint8_t buffer[16];
    int stops = 0;
    // The callback counts its calls and answers false, so the -1 cannot come from a stop request.
    EXPECT_EQ(archive.read(entries[0], buffer, sizeof buffer, [&] { return ++stops, false; }), -1);
    EXPECT_EQ(archive.error(), "is larger than 16 MB, more than any ROM file");
    EXPECT_EQ(stops, 0);  // nothing was inflated
}

TEST_F(ZipArchiveTest, DirectoryFieldsThatPointOutsideTheFileAreRefused) {
    { testing::ZipWriter("set.zip").add("a", "abc"); }
    const std::string good = readWhole("set.zip");
    const size_t end = good.rfind("PK\x05\x06");
    struct Case {
        const char* what;
        size_t at;  // offset in the end record
        char value;
    };
    // Multi-byte fields are little-endian, so each case raises the top byte. The count of 1
    // becomes 0x7F01, or 32513 entries in a file that has one; offset and size grow to about 2 GB.
    for (const Case& c :
         {Case{"directory offset", 16 + 3, '\x7F'}, Case{"directory size", 12 + 3, '\x7F'},
          Case{"entry count", 10 + 1, '\x7F'}}) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        bytes[end + c.at] = c.value;
        writeWhole("bad.zip", bytes);
        ZipArchive archive;
        EXPECT_FALSE(archive.open("bad.zip"));
        EXPECT_FALSE(archive.error().empty());
    }
}

TEST_F(ZipArchiveTest, AStopRequestEndsTheDirectoryWalk) {
    {
        testing::ZipWriter zip("many.zip", /*zip64=*/true);
        for (int i = 0; i < 10000; ++i) zip.add(std::to_string(i), "x", /*stored=*/true);
    }
    ZipArchive archive;
    ASSERT_TRUE(archive.open("many.zip")) << archive.error();
    EXPECT_EQ(archive.entryCount(), 10000u);
    int visited = 0, asked = 0;
    // The visitor always returns true, so only the stop callback can end the walk. It agrees on
    // its second call, which must come before the last entry.
    EXPECT_FALSE(archive.forEachEntry([&](const ZipEntry&) { return ++visited, true; },
                                      [&] { return ++asked > 1; }));
    EXPECT_LT(visited, 10000);
    EXPECT_EQ(archive.error(), "stopped");
}

}  // namespace
}  // namespace zoop
