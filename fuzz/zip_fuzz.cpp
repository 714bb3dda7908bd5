// A board's ROM set loaded from hostile zip archives in a folder of their own. Each
// input makes up to four archives: some are the input's bytes as they are, others are
// built from it (entries named after the set's files in any case, some in folders,
// of the right size or not, stored or deflated, plain or zip64) and then damaged at a
// few places. Every archive is also walked on its own: an entry read without error is
// exactly what its directory says (size and CRC-32). When no archive is damaged, each
// file of the set is loaded from the entry the lookup's rule picks, byte for byte, when
// that holds it whole, and fails otherwise (an archive holding a name twice gives
// nothing); what the loader says of the archives is free of control characters.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "boards/board_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "fuzz/scratch_folder.h"
#include "machine/arcade_machine.h"
#include "machine/zip/zip_archive.h"
#include "tests/support/zip_writer.h"

namespace {

using zoop::ArcadeMachine;
using zoop::fuzz::FuzzInput;

constexpr int kMaxArchives = 4;
constexpr int kMaxEntries = 12;
constexpr int kMaxDamage = 8;
constexpr long kMaxRead = 1 << 16;
// Two names for each of the archives, some not read as archives at all.
const char* const kArchiveNames[kMaxArchives][2] = {
    {"set.zip", "SET2.ZIP"}, {"B.ZIP", "notes.txt"}, {"c.Zip", "b.zip"}, {"a.zip", "x.zip.bak"}};

bool namedAsZip(const std::string& name) {
    return name.size() > 4 &&
           (name.substr(name.size() - 4) == ".zip" || name.substr(name.size() - 4) == ".ZIP" ||
            name.substr(name.size() - 4) == ".Zip");
}

using zoop::fuzz::fault;
using zoop::fuzz::PlainMachine;

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flips the case of the ASCII letters that mask's bits pick.
std::string spelled(std::string name, int mask) {
    for (size_t i = 0; i < name.size() && i < 8; ++i) {
        const char c = name[i];
        if (!((mask >> i) & 1)) continue;
        if (c >= 'a' && c <= 'z') name[i] = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') name[i] = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string folded(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

struct Entry {
    std::string archive;
    std::string lastPart;  // the name without its folder
    std::string bytes;
};

// Builds an archive of the set's names from the input; its entries go to entries.
void buildArchive(FuzzInput& in, const std::string& path,
                  std::span<const ArcadeMachine::RomChunk> roms, std::vector<Entry>& entries) {
    const int shape = in.byte();
    zoop::testing::ZipWriter zip(path, (shape & 1) != 0);
    const int count = in.byte() % (kMaxEntries + 1);
    for (int i = 0; i < count; ++i) {
        const ArcadeMachine::RomChunk& chunk = roms[static_cast<size_t>(in.byte()) % roms.size()];
        std::string name = spelled(chunk.fileName, in.byte());
        const int form = in.byte();
        const int sizeChoice = in.byte();
        const int fill = in.byte();
        long size = chunk.size;
        if (sizeChoice % 4 == 1) size = chunk.size - 1 - (sizeChoice >> 2);
        if (sizeChoice % 4 == 2) size = chunk.size + 1 + (sizeChoice >> 2);
        if (sizeChoice % 4 == 3) size = sizeChoice >> 2;
        if (size < 0) size = 0;
        std::string bytes(static_cast<size_t>(size), '\0');
        for (long b = 0; b < size; ++b) bytes[b] = static_cast<char>(fill + b * (fill | 1));
        if (form & 2) name = "roms/" + name;
        if (form & 4) name += "/";  // a folder of the name
        zip.add(name, bytes, (form & 1) != 0);
        if (!(form & 4)) entries.push_back({path, name.substr(name.find_last_of('/') + 1), bytes});
    }
    zip.finish();
}

// Overwrites a few bytes of the archive; true when any was changed.
bool damage(FuzzInput& in, const std::string& path) {
    const int count = in.byte() % (kMaxDamage + 1);
    if (count == 0) return false;
    std::string bytes = readWhole(path);
    if (bytes.empty()) return false;
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(in.word()) % bytes.size();
        bytes[at] = static_cast<char>(in.byte());
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

// Every entry of the archive read on its own: a read that succeeds delivers the entry.
void walk(const std::string& path) {
    zoop::ZipArchive archive;
    if (!archive.open(path)) {
        if (archive.error().empty()) fault(path + ": refused without a reason");
        return;
    }
    std::vector<uint8_t> buffer(kMaxRead);
    std::vector<zoop::ZipEntry> entries;
    std::vector<std::string> names;
    const bool walked = archive.forEachEntry(
        [&](const zoop::ZipEntry& entry) {
            names.emplace_back(entry.name);
            entries.push_back(entry);
            return entries.size() < 64;
        },
        {});
    if (!walked && archive.error().empty()) fault(path + ": directory refused without a reason");
    // A visited entry's name lives only through its visit: each points at its copy.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].name = names[i];
    for (zoop::ZipEntry& entry : entries) {
        const long capacity = entry.size < static_cast<uint64_t>(kMaxRead)
                                  ? static_cast<long>(entry.size) + 1
                                  : kMaxRead;
        const long got = archive.read(entry, buffer.data(), capacity, {});
        if (got < 0) {
            if (archive.error().empty()) fault(path + ": entry refused without a reason");
            continue;
        }
        if (got > capacity) fault(path + ": read past the buffer");
        if (entry.size < static_cast<uint64_t>(kMaxRead)) {
            const auto crc = static_cast<uint32_t>(crc32(0, buffer.data(), static_cast<uInt>(got)));
            if (static_cast<uint64_t>(got) != entry.size || crc != entry.crc) {
                fault(path + ": an entry read whole is not what its directory says");
            }
        }
    }
}

void checkProblems(const std::vector<std::string>& problems) {
    for (const std::string& line : problems) {
        for (const char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                fault("a problem line holds a control character: " + line);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const zoop::BoardDescriptor& board =
        zoop::kBoardTable[static_cast<size_t>(in.byte()) % zoop::kBoardTable.size()];
    const zoop::fuzz::InScratchFolder folder;

    const int archives = 1 + in.byte() % kMaxArchives;
    int built = 0;
    bool damaged = false;
    std::vector<Entry> entries;
    for (int i = 0; i < archives && !in.empty(); ++i) {
        const std::string path = kArchiveNames[i][in.byte() & 1];
        if (in.byte() & 1) {
            // The input's next bytes as they are (a length, then that many).
            const int length = in.word();
            std::string bytes;
            for (int b = 0; b < length && !in.empty(); ++b) bytes += static_cast<char>(in.byte());
            if (i + 1 == archives) {
                const auto rest = in.rest();
                bytes.append(reinterpret_cast<const char*>(rest.data()), rest.size());
            }
            std::ofstream(path, std::ios::binary) << bytes;
            damaged = true;
        } else {
            std::vector<Entry> made;
            buildArchive(in, path, board.roms, made);
            if (namedAsZip(path)) entries.insert(entries.end(), made.begin(), made.end());
            ++built;
            damaged = damage(in, path) || damaged;
        }
        walk(path);
    }

    PlainMachine machine;
    const bool complete = machine.loadRomTable(board.roms);
    checkProblems(machine.romProblems);
    if (damaged) return 0;

    // Sound archives: each file of the set is the entry the lookup's rule names (an exact
    // spelling in the first archive, in byte order of their names, that has one; else
    // the least other spelling in the first archive holding one), loaded when it holds
    // the chunk whole; the others fail.
    // An archive holding one of the set's names twice (one spelling, any folders) is
    // refused whole.
    std::set<std::string> refused;
    {
        std::set<std::pair<std::string, std::string>> seen;
        for (const Entry& entry : entries) {
            if (!seen.insert({entry.archive, entry.lastPart}).second) refused.insert(entry.archive);
        }
    }
    std::erase_if(entries,
                  [&refused](const Entry& entry) { return refused.count(entry.archive) > 0; });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.archive < b.archive; });
    const auto entryFor = [&entries](const std::string& tableName) -> const Entry* {
        const Entry* other = nullptr;
        for (const Entry& entry : entries) {
            if (folded(entry.lastPart) != folded(tableName)) continue;
            if (entry.lastPart == tableName) return &entry;
            if (!other || (entry.archive == other->archive && entry.lastPart < other->lastPart)) {
                other = &entry;
            }
        }
        return other;
    };
    bool all = true;
    std::map<int, uint8_t> expected;
    for (const ArcadeMachine::RomChunk& chunk : board.roms) {
        const Entry* found = entryFor(chunk.fileName);
        const bool loads = found && found->bytes.size() >= static_cast<size_t>(chunk.size);
        all = all && loads;
        const bool missing = std::find(machine.missingFiles().begin(), machine.missingFiles().end(),
                                       chunk.fileName) != machine.missingFiles().end();
        if (loads == missing)
            fault(std::string(chunk.fileName) + ": loaded or not against its entry");
        if (!loads) continue;
        for (int b = 0; b < chunk.size && chunk.loadAddress + b < 0x10000; ++b) {
            expected[chunk.loadAddress + b] = static_cast<uint8_t>(found->bytes[b]);
        }
    }
    if (all != complete) fault("the set's completeness is not what the archive holds");
    for (const auto& [address, value] : expected) {
        if (machine.readLatch(address) != value) fault("a loaded byte differs from its entry");
    }
    return 0;
}
