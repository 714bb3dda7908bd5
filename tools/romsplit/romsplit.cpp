// zoop-romsplit: cuts an assembled program image into a board's ROM files.
//
//     zoop-romsplit IMAGE FILE:ADDRESS:SIZE...
//
// The image starts at address 0 (every board's program ROM does), as the assembler
// writes it with the gaps between ROMs zero-filled. Each FILE receives the SIZE bytes
// of the image from ADDRESS on (decimal, or hexadecimal with 0x). The image must end
// exactly where the highest ROM ends, and no two ROMs may overlap; nothing is written
// unless all of that holds.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return fail("usage: zoop-romsplit IMAGE FILE:ADDRESS:SIZE...");
    const std::string imagePath = argv[1];
    std::vector<RomFile> roms;
    for (int i = 2; i < argc; ++i) {
        RomFile rom;
        if (!parseRomFile(argv[i], rom)) {
            return fail("expected FILE:ADDRESS:SIZE with a size above 0, not '" +
                        std::string(argv[i]) + "'");
        }
        roms.push_back(rom);
    }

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
        return fail(imagePath + " holds " + std::to_string(bytes.size()) +
                    " bytes; its ROM files end at " + std::to_string(end) +
                    ", so it must hold exactly that many");
    }

    for (const RomFile& rom : roms) {
        std::ofstream out(rom.path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data() + rom.address, rom.size);
        out.close();
        if (!out) return fail("cannot write " + rom.path);
    }
    return 0;
}
