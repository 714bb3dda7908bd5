// zoop-romsplit: cuts an assembled program image into a board's ROM files.
//
//     zoop-romsplit IMAGE FILE:ADDRESS:SIZE...
//     zoop-romsplit --board BOARD IMAGE FOLDER
//     zoop-romsplit --list BOARD
//
// The image starts at address 0 (every board's program ROM does), as the assembler
// writes it with the gaps between ROMs zero-filled. Each FILE receives the SIZE bytes
// of the image from ADDRESS on (decimal, or hexadecimal with 0x). The image must end
// exactly where the highest ROM ends, no two ROMs may overlap, and every byte that no
// ROM holds must be zero, as the assembler fills the gaps: a program that runs past
// its ROM files, into a gap or past the end, does not fit them. Nothing is written
// unless all of that holds. With --board the files are the board's ROM table (from
// the board table, boards/board_table.h), written into FOLDER, made afresh: the
// files already there are removed first, so none is left from an older table.
// --list prints the board's ROM table, FILE:ADDRESS:SIZE a line.
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_table.h"

namespace {

namespace fs = std::filesystem;

// What zoop-romsplit reads of each listed board, copied out of the board table at
// compile time: its name and ROM table, and nothing that would have to be linked.
struct BoardRoms {
    std::string_view name;
    std::span<const zoop::ArcadeMachine::RomChunk> roms;
};

constexpr auto kBoards = zoop::partsOf<zoop::kBoardTable>([](const zoop::BoardDescriptor& board) {
    return BoardRoms{board.name, board.roms};
});

const BoardRoms* findBoard(std::string_view name) {
    for (const BoardRoms& board : kBoards) {
        if (board.name == name) return &board;
    }
    return nullptr;
}

std::string boardNames() {
    std::string names;
    for (const BoardRoms& board : kBoards) {
        if (!names.empty()) names += ", ";
        names += board.name;
    }
    return names;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zoop-romsplit: %s\n", message.c_str());
    return 1;
}

bool parseNumber(std::string_view text, long& value) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value, base);
    return !text.empty() && error == std::errc() && rest == end && value >= 0;
}

std::string hex(long address) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04lX", address);
    return text;
}

struct RomFile {
    std::string path;
    long address = 0;
    long size = 0;
};

// "FILE:ADDRESS:SIZE"; the file name may itself hold colons.
bool parseRomFile(const std::string& text, RomFile& rom) {
    const size_t sizeColon = text.rfind(':');
    if (sizeColon == std::string::npos || sizeColon == 0) return false;
    const size_t addressColon = text.rfind(':', sizeColon - 1);
    if (addressColon == std::string::npos || addressColon == 0) return false;
    rom.path = text.substr(0, addressColon);
    const std::string_view view(text);
    return parseNumber(view.substr(addressColon + 1, sizeColon - addressColon - 1), rom.address) &&
           parseNumber(view.substr(sizeColon + 1), rom.size) && rom.size > 0;
}

// Writes each ROM's bytes of the image to its file, once the image and the ROMs agree.
// With folder, the files already in it are removed first.
int split(const std::string& imagePath, const std::vector<RomFile>& roms,
          const fs::path& folder = {}) {
    if (roms.empty()) return fail("no ROM files to write");
    std::vector<RomFile> byAddress = roms;
    std::sort(byAddress.begin(), byAddress.end(),
              [](const RomFile& a, const RomFile& b) { return a.address < b.address; });
    for (size_t i = 1; i < byAddress.size(); ++i) {
        const RomFile& before = byAddress[i - 1];
        if (before.address + before.size > byAddress[i].address) {
            return fail(before.path + " and " + byAddress[i].path + " overlap");
        }
    }
    const long end = byAddress.back().address + byAddress.back().size;

    std::ifstream image(imagePath, std::ios::binary);
    if (!image) return fail("cannot open " + imagePath + ": " + std::strerror(errno));
    const std::vector<char> bytes((std::istreambuf_iterator<char>(image)),
                                  std::istreambuf_iterator<char>());
    if (image.bad()) return fail("cannot read " + imagePath);
    if (static_cast<long>(bytes.size()) != end) {
        return fail(
            imagePath + " holds " + std::to_string(bytes.size()) + " bytes; its ROM files end at " +
            std::to_string(end) + ", so it must hold exactly that many" +
            (static_cast<long>(bytes.size()) > end ? " (the program does not fit them)" : ""));
    }
    long gapStart = 0;
    for (const RomFile& rom : byAddress) {
        const auto first = bytes.begin() + gapStart, last = bytes.begin() + rom.address;
        const auto used = std::find_if(first, last, [](char byte) { return byte != 0; });
        if (used != last) {
            const auto lastUsed = std::find_if(std::make_reverse_iterator(last),
                                               std::make_reverse_iterator(used),
                                               [](char byte) { return byte != 0; });
            return fail(imagePath + ": bytes from " + hex(used - bytes.begin()) + " to " +
                        hex(lastUsed.base() - 1 - bytes.begin()) +
                        " lie in no ROM file (the program does not fit them; the gap before " +
                        fs::path(rom.path).filename().string() + " must hold zeros)");
        }
        gapStart = rom.address + rom.size;
    }

    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) return fail("cannot make " + folder.string() + ": " + error.message());
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_regular_file() || entry.is_symlink()) fs::remove(entry.path(), error);
            if (error)
                return fail("cannot remove " + entry.path().string() + ": " + error.message());
        }
        if (error) return fail("cannot read " + folder.string() + ": " + error.message());
    }
    for (const RomFile& rom : roms) {
        std::ofstream out(rom.path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data() + rom.address, rom.size);
        out.close();
        if (!out) return fail("cannot write " + rom.path);
    }
    return 0;
}

std::vector<RomFile> boardRomFiles(const BoardRoms& board, const fs::path& folder) {
    std::vector<RomFile> files;
    for (const zoop::ArcadeMachine::RomChunk& rom : board.roms) {
        files.push_back({(folder / rom.fileName).string(), rom.loadAddress, rom.size});
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        "usage: zoop-romsplit IMAGE FILE:ADDRESS:SIZE...\n"
        "       zoop-romsplit --board BOARD IMAGE FOLDER\n"
        "       zoop-romsplit --list BOARD";
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--board" || first == "--list") {
        if (argc != (first == "--board" ? 5 : 3)) return fail(usage);
        const BoardRoms* board = findBoard(argv[2]);
        if (!board) {
            return fail("no board '" + std::string(argv[2]) + "' (boards: " + boardNames() + ")");
        }
        if (first == "--list") {
            for (const zoop::ArcadeMachine::RomChunk& rom : board->roms) {
                std::printf("%s:0x%04X:%d\n", rom.fileName, rom.loadAddress, rom.size);
            }
            return 0;
        }
        return split(argv[3], boardRomFiles(*board, argv[4]), argv[4]);
    }
    if (argc < 3) return fail(usage);
    std::vector<RomFile> roms;
    for (int i = 2; i < argc; ++i) {
        RomFile rom;
        if (!parseRomFile(argv[i], rom)) {
            return fail("expected FILE:ADDRESS:SIZE with a size above 0, not '" +
                        std::string(argv[i]) + "'");
        }
        roms.push_back(rom);
    }
    return split(argv[1], roms);
}
