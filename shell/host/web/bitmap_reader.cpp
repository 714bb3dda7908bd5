#include "shell/host/web/bitmap_reader.h"

#include "raster/bitmap_file.h"

#include <array>
#include <utility>

namespace zoop {

namespace {

constexpr size_t kFileHeaderBytes = BitmapFileHeader::kFileHeaderBytes;
constexpr uint32_t kInfoHeaderBytes = BitmapFileHeader::kInfoBytes;
constexpr uint32_t kRgb = BitmapFileHeader::kRgb, kRle8 = BitmapFileHeader::kRle8,
                   kRle4 = BitmapFileHeader::kRle4, kBitFields = BitmapFileHeader::kBitFields;

class Bytes {
public:
    explicit Bytes(std::span<const uint8_t> all) : b(all) {}
    bool has(size_t at, size_t count) const { return at <= b.size() && count <= b.size() - at; }
    uint32_t u8(size_t at) const { return b[at]; }
    uint32_t u16(size_t at) const { return b[at] | uint32_t{b[at + 1]} << 8; }
    uint32_t u32(size_t at) const { return u16(at) | u16(at + 2) << 16; }
    size_t size() const { return b.size(); }
    std::span<const uint8_t> all() const { return b; }

private:
    std::span<const uint8_t> b;
};

// The header in one form for both layouts. Sizes are 64-bit so that negating the height and
// multiplying the sides cannot overflow.
struct Header {
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = kRgb;
    uint32_t pixelOffset = 0;
    size_t paletteAt = 0;
    size_t paletteEntryBytes = 4;
    uint32_t paletteCount = 0;
};

bool readHeader(const Bytes& b, Header& h, std::string& error) {
    BitmapFileHeader file;
    if (!readBitmapFileHeader(b.all(), file, error)) return false;
    // The whole information header, however long this kind of it is.
    if (!b.has(kFileHeaderBytes, file.infoBytes)) {
        error = "not a bitmap (headers cut short)";
        return false;
    }
    const uint32_t infoBytes = file.infoBytes;
    h.pixelOffset = file.pixelOffset;
    h.width = file.width;
    h.height = file.height;
    h.topDown = file.topDown;
    h.bitsPerPixel = file.bitsPerPixel;
    h.compression = file.compression;
    h.paletteCount = file.coloursUsed;
    h.paletteEntryBytes = file.os2 ? 3 : 4;
    if (std::string problem = pictureSizeProblem(file); !problem.empty()) {
        error = problem;
        return false;
    }
    const uint32_t bpp = h.bitsPerPixel;
    const bool indexed = bpp == 1 || bpp == 4 || bpp == 8;
    if (!indexed && bpp != 24 && bpp != 32) {
        error = std::to_string(bpp) + " bits per pixel is not read";
        return false;
    }
    const bool compressionFits = h.compression == kRgb || (h.compression == kRle8 && bpp == 8) ||
                                 (h.compression == kRle4 && bpp == 4) ||
                                 (h.compression == kBitFields && bpp == 32);
    if (!compressionFits || (h.topDown && h.compression != kRgb && h.compression != kBitFields)) {
        error = "compression " + std::to_string(h.compression) + " at " + std::to_string(bpp) +
                " bits per pixel is not read";
        return false;
    }
    h.paletteAt = kFileHeaderBytes + infoBytes;
    if (h.compression == kBitFields && infoBytes == kInfoHeaderBytes) h.paletteAt += 12;
    if (indexed) {
        const uint32_t full = 1u << bpp;
        if (h.paletteCount == 0 || h.paletteCount > full) h.paletteCount = full;
    } else {
        h.paletteCount = 0;
    }
    return true;
}

// 32 bits per pixel with bit fields: only the usual 0x00RRGGBB masks are read.
bool bitFieldsUsual(const Bytes& b, const Header& h) {
    const size_t masks = kFileHeaderBytes + kInfoHeaderBytes;
    if (!b.has(masks, 12)) return false;
    return b.u32(masks) == 0x00FF0000 && b.u32(masks + 4) == 0x0000FF00 &&
           b.u32(masks + 8) == 0x000000FF && h.bitsPerPixel == 32;
}

// Keeps a reference to the header, which must outlive it. The surface starts filled with palette
// colour 0, so pixels that a run-length stream skips still have a defined colour.
class Picture {
public:
    Picture(const Header& header, std::array<uint32_t, 256> colours)
        : h(header),
          palette(colours),
          surface(static_cast<int>(header.width), static_cast<int>(header.height)) {
        surface.fill(palette[0]);
    }
    // Row counted as stored: from the bottom unless the picture is top-down.
    void set(int64_t x, int64_t storedRow, uint32_t colour) {
        // Runs and moves may lead outside the image; those pixels are dropped here, so the
        // decoders need not clip.
        if (x < 0 || x >= h.width || storedRow < 0 || storedRow >= h.height) return;
        // In a bottom-up picture 10 rows high, stored row 0 becomes surface row 9.
        const int64_t y = h.topDown ? storedRow : h.height - 1 - storedRow;
        surface.row(static_cast<int>(y))[x] = colour;
    }
    void setIndex(int64_t x, int64_t storedRow, uint32_t index) {
        set(x, storedRow, palette[index & 0xFF]);
    }
    Surface take() { return std::move(surface); }

private:
    const Header& h;
    std::array<uint32_t, 256> palette;
    Surface surface;
};

bool readPlain(const Bytes& b, const Header& h, Picture& picture, std::string& error) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes rather than 15.
    const uint64_t rowBytes = ((static_cast<uint64_t>(h.width) * h.bitsPerPixel + 31) / 32) * 4;
    const uint64_t needed = rowBytes * static_cast<uint64_t>(h.height);
    // This one check covers the whole pixel block, which is why the loops below read without
    // asking again.
    if (!b.has(h.pixelOffset, needed)) {
        error = "bitmap pixels cut short";
        return false;
    }
    for (int64_t row = 0; row < h.height; ++row) {
        const size_t at = h.pixelOffset + static_cast<size_t>(row * rowBytes);
        for (int64_t x = 0; x < h.width; ++x) {
            switch (h.bitsPerPixel) {
            // The leftmost pixel is the highest bit: x = 10 reads the second byte and shifts it
            // right by 5.
            case 1: picture.setIndex(x, row, (b.u8(at + x / 8) >> (7 - x % 8)) & 1); break;
            case 4: picture.setIndex(x, row, (b.u8(at + x / 2) >> (x % 2 ? 0 : 4)) & 0x0F); break;
            case 8: picture.setIndex(x, row, b.u8(at + x)); break;
            case 24: {
                const size_t p = at + static_cast<size_t>(x) * 3;
                // The file stores blue, green, red, so the first byte becomes the lowest one of
                // 0x00RRGGBB.
                picture.set(x, row, b.u8(p) | b.u8(p + 1) << 8 | b.u8(p + 2) << 16);
                break;
            }
            default:
                picture.set(x, row, b.u32(at + static_cast<size_t>(x) * 4) & 0x00FFFFFF);
                break;
            }
        }
    }
    return true;
}

// BI_RLE8 and BI_RLE4: encoded runs (count, index or two alternating indices),
// absolute stretches (0, count, indices, padded to a 16-bit boundary), end of line
// (0, 0), end of bitmap (0, 1) and a move (0, 2, dx, dy).
bool readRunLength(const Bytes& b, const Header& h, Picture& picture, std::string& error) {
    // x and row are the write position, carried across commands. A run does not wrap at the row's
    // end; only an end of line or a move changes row.
    const bool four = h.compression == kRle4;
    size_t at = h.pixelOffset;
    int64_t x = 0, row = 0;
    auto cutShort = [&error] {
        error = "bitmap pixels cut short";
        return false;
    };
    for (;;) {
        // Data that runs out before an end-of-bitmap mark fails here, even if all the pixels were
        // already set.
        if (!b.has(at, 2)) return cutShort();
        const uint32_t count = b.u8(at), value = b.u8(at + 1);
        at += 2;
        if (count > 0) {
            for (uint32_t i = 0; i < count; ++i, ++x) {
                // At 4 bits the value's two halves alternate, high half first: count 5 with value
                // 0x12 gives 1, 2, 1, 2, 1.
                const uint32_t index = four ? (i % 2 ? value & 0x0F : value >> 4) : value;
                picture.setIndex(x, row, index);
            }
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++row;
            continue;
        }
        if (value == 1) return true;  // end of bitmap
        if (value == 2) {             // move
            if (!b.has(at, 2)) return cutShort();
            x += b.u8(at);
            row += b.u8(at + 1);
            at += 2;
            continue;
        }
        // Values from 3 up are a count of literal pixels. Five pixels at 4 bits take (5 + 1) / 2 =
        // 3 bytes, and the padding below moves on by 4.
        const size_t dataBytes = four ? (value + 1) / 2 : value;
        if (!b.has(at, dataBytes)) return cutShort();
        for (uint32_t i = 0; i < value; ++i, ++x) {
            const uint32_t byte = b.u8(at + (four ? i / 2 : i));
            picture.setIndex(x, row, four ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
        }
        at += dataBytes + (dataBytes % 2);
        if (row > h.height) return true;  // past the last row: nothing more can show
    }
}

}  // namespace

bool readBitmap(std::span<const uint8_t> bytes, Surface& out, std::string& error) {
    // Emptied before anything can fail, so no error return leaves an earlier picture in out.
    out = Surface();
    const Bytes b(bytes);
    Header h;
    if (!readHeader(b, h, error)) return false;
    if (h.compression == kBitFields && !bitFieldsUsual(b, h)) {
        error = "bit fields other than 0x00RRGGBB are not read";
        return false;
    }
    std::array<uint32_t, 256> palette{};
    // For 24 and 32 bits the count is 0, so this only requires that the file reaches the palette
    // position.
    if (!b.has(h.paletteAt, static_cast<size_t>(h.paletteCount) * h.paletteEntryBytes)) {
        error = "bitmap palette cut short";
        return false;
    }
    for (uint32_t i = 0; i < h.paletteCount; ++i) {
        const size_t p = h.paletteAt + i * h.paletteEntryBytes;
        // Palette entries are blue, green, red; the fourth byte of the longer entries is ignored.
        // Colours beyond paletteCount stay black.
        palette[i] = b.u8(p) | b.u8(p + 1) << 8 | b.u8(p + 2) << 16;
    }
    Picture picture(h, palette);
    const bool read = h.compression == kRle8 || h.compression == kRle4
                          ? readRunLength(b, h, picture, error)
                          : readPlain(b, h, picture, error);
    if (!read) return false;
    out = picture.take();
    return true;
}

}  // namespace zoop
