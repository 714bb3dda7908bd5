// A board's ROM files looked up in hostile folders: the set's names in any case, as
// files too short, too long or empty, as folders, FIFOs, links to any of these, links
// that lead nowhere or round in a loop, beside names that differ by more than case.
// Each file of the set must then be found as its rule says (the exact spelling when it
// is a regular file, else the least other spelling of a regular file in byte order,
// else nothing), by findRomFile, by loadChunk alone and by the load of the whole set,
// and loaded exactly when the file found holds the chunk whole, byte for byte.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "boards/board_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "fuzz/scratch_folder.h"
#include "machine/arcade_machine.h"
#include "machine/rom_file_lookup.h"

namespace {

namespace fs = std::filesystem;
using zoop::ArcadeMachine;
using zoop::fuzz::FuzzInput;

constexpr int kMaxItems = 24;

using zoop::fuzz::fault;
using zoop::fuzz::PlainMachine;

char flipped(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && flipped(a[i]) != b[i]) return false;
    }
    return true;
}

// A name for an item: one of the set's, its letters' case flipped where the mask says,
// and now and then changed past case (a byte more, a byte beyond ASCII, a ".zip").
std::string itemName(FuzzInput& in, std::span<const ArcadeMachine::RomChunk> roms) {
    std::string name = roms[static_cast<size_t>(in.byte()) % roms.size()].fileName;
    const int mask = in.word();
    for (size_t i = 0; i < name.size() && i < 16; ++i) {
        if ((mask >> i) & 1) name[i] = flipped(name[i]);
    }
    switch (in.byte() % 8) {
    case 1: name += "~"; break;
    case 2: name.back() = '\xC3'; break;
    case 3: name += ".zip"; break;
    default: break;
    }
    return name;
}

std::string contents(int size, int fill) {
    std::string bytes(static_cast<size_t>(size), '\0');
    for (int b = 0; b < size; ++b) bytes[b] = static_cast<char>(fill + b * (fill | 1));
    return bytes;
}

// Builds one item of the folder; its name may already be taken (the item is then not
// made).
void makeItem(FuzzInput& in, std::span<const ArcadeMachine::RomChunk> roms,
              std::vector<std::string>& made) {
    const std::string name = itemName(in, roms);
    const int kind = in.byte() % 8;
    std::error_code ignored;
    if (fs::symlink_status(name, ignored).type() != fs::file_type::not_found) return;
    switch (kind) {
    case 0:
    case 1:
    case 2: {
        // A file: the size of a chunk of the set, give or take, or any small size.
        const int sizeChoice = in.byte();
        int size = roms[static_cast<size_t>(in.byte()) % roms.size()].size;
        if (sizeChoice % 4 == 1) size -= 1 + (sizeChoice >> 2);
        if (sizeChoice % 4 == 2) size += 1 + (sizeChoice >> 2);
        if (sizeChoice % 4 == 3) size = sizeChoice >> 2;
        std::ofstream(name, std::ios::binary) << contents(std::max(size, 0), in.byte());
        break;
    }
    case 3: fs::create_directory(name, ignored); break;
    case 4: mkfifo(name.c_str(), 0600); break;
    case 5:
    case 6: {
        // A link to an item made before, to a name still free, or to itself.
        const int to = in.byte();
        const std::string target = !made.empty() && (to & 1)
                                       ? made[static_cast<size_t>(to >> 1) % made.size()]
                                   : (to & 2) ? name
                                              : itemName(in, roms);
        fs::create_symlink(target, name, ignored);
        break;
    }
    default:
        // A link into a folder: a name with a folder part is never the set's.
        fs::create_directory("sub", ignored);
        fs::create_symlink("sub/" + name, name, ignored);
        break;
    }
    made.push_back(name);
}

// What the folder holds under the set's name by the lookup's rule: the exact spelling
// when it is a regular file (links followed), else the least other spelling that is.
std::optional<std::string> expectedFile(const std::string& tableName) {
    std::error_code error;
    if (fs::is_regular_file(tableName, error)) return tableName;
    std::optional<std::string> least;
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name == tableName || !sameIgnoringAsciiCase(name, tableName) ||
            !fs::is_regular_file(name, typeError)) {
            continue;
        }
        if (!least || name < *least) least = name;
    }
    return least;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const zoop::BoardDescriptor& board =
        zoop::kBoardTable[static_cast<size_t>(in.byte()) % zoop::kBoardTable.size()];
    const auto roms = board.roms;
    const zoop::fuzz::InScratchFolder folder;
    std::vector<std::string> made;
    for (int i = 0; i < kMaxItems && !in.empty(); ++i) makeItem(in, roms, made);

    PlainMachine whole;
    const bool complete = whole.loadRomTable(roms);
    bool all = true;
    for (const ArcadeMachine::RomChunk& chunk : roms) {
        const std::string tableName = chunk.fileName;
        const std::optional<std::string> file = expectedFile(tableName);
        const fs::path found = zoop::findRomFile(tableName);
        if (found.string() != file.value_or(tableName)) {
            fault(tableName + ": findRomFile gave " + found.string() + ", not " +
                  file.value_or(tableName));
        }
        const std::string bytes = file ? readWhole(*file) : std::string();
        const bool loads = file && bytes.size() >= static_cast<size_t>(chunk.size);
        all = all && loads;

        PlainMachine alone;
        if (alone.loadChunk(chunk.fileName, chunk.loadAddress, chunk.size) != loads) {
            fault(tableName + ": loadChunk loaded or not against the folder");
        }
        const auto& missing = whole.missingFiles();
        if ((std::find(missing.begin(), missing.end(), tableName) == missing.end()) != loads) {
            fault(tableName + ": the whole set loaded it or not against the folder");
        }
        if (!loads) continue;
        for (int b = 0; b < chunk.size && chunk.loadAddress + b < 0x10000; ++b) {
            if (alone.readLatch(chunk.loadAddress + b) != static_cast<uint8_t>(bytes[b])) {
                fault(tableName + ": a loaded byte differs from the file's");
            }
        }
    }
    if (complete != all) fault("the set's completeness is not what the folder holds");
    return 0;
}
