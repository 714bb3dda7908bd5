/*
 * Builds an RGB PNG in memory without compressing it. encodePng() expands the pixels into
 * scanlines, storedZlib() wraps those in stored deflate blocks, and putChunk() frames each part
 * with its length and CRC.
 */
#include "shell/png_encoder.h"

#include <array>
#include <cstdint>

namespace zoop {

namespace {

// A stored block gives its length in 16 bits, which sets this limit.
constexpr size_t kStoredBlockMax = 65535;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kNoFilter = 0;

// Each entry holds the result of eight single-bit steps, so crc32Of() can take a whole byte at a
// time.
std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t crc32Of(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = makeCrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t adler32Of(std::string_view bytes) {
    constexpr uint32_t kModulus = 65521;
    uint32_t low = 1;
    uint32_t high = 0;
    for (char byte : bytes) {
        // The cast matters where char is signed: byte 0xFF would otherwise count as -1. From the
        // start values 1 and 0, the single byte 97 gives low 98 and high 98.
        low = (low + static_cast<uint8_t>(byte)) % kModulus;
        high = (high + low) % kModulus;
    }
    return (high << 16) | low;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, std::string_view type, std::string_view data) {
    // The length counts the data alone, while the CRC below covers the type as well.
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    putBigEndian(out, crc32Of(typed));
}

// A zlib stream of stored deflate blocks.
std::string storedZlib(std::string_view raw) {
    // The checksum is of the unwrapped bytes, so it is taken before the loop eats raw away.
    const uint32_t adler = adler32Of(raw);
    std::string stream = {'\x78', '\x01'};  // deflate, 32 KB window, no dictionary
    // 70000 bytes make a block of 65535 and a last one of 4465. Testing at the end means empty
    // input still gets its one final block.
    do {
        const size_t length = raw.size() < kStoredBlockMax ? raw.size() : kStoredBlockMax;
        const bool last = length == raw.size();
        stream += static_cast<char>(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        stream += static_cast<char>(length & 0xFF);
        stream += static_cast<char>(length >> 8);
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // checksum at the end.
        stream += static_cast<char>(~length & 0xFF);
        stream += static_cast<char>((~length >> 8) & 0xFF);
        stream += raw.substr(0, length);
        raw.remove_prefix(length);
    } while (!raw.empty());
    putBigEndian(stream, adler);
    return stream;
}

}  // namespace

std::string encodePng(const Surface& surface, int scale) {
    if (surface.empty() || scale < 1) return {};
    const int width = surface.width() * scale;
    const int height = surface.height() * scale;
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw += static_cast<char>(kNoFilter);
        // Whole-number division repeats pixels: at scale 2, output rows 0 and 1 both read surface
        // row 0.
        const uint32_t* row = surface.row(y / scale);
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = row[x / scale];
            raw += static_cast<char>((colour >> 16) & 0xFF);
            raw += static_cast<char>((colour >> 8) & 0xFF);
            raw += static_cast<char>(colour & 0xFF);
        }
    }
    std::string header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // The braced list keeps the zero bytes, where a C string would end at the first.
    header += {'\x08', static_cast<char>(kColourTypeRgb), '\0', '\0',
               '\0'};  // 8 bits, no interlace

    std::string png = "\x89PNG\r\n\x1A\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace zoop
