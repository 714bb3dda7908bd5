/*
 * Turns an indexed image into the bytes of a Windows bitmap, with its rows plain or run-length
 * compressed. writeBmp makes its checks before it touches out, then appends headers, palette and
 * rows in file order and patches two size fields at the end. For compressed rows, encodeRow cuts a
 * row into runs and literals, while encodeRle8Row and encodeRle4Row supply the code that writes
 * each piece.
 */
#include "paint/bmp_writer.h"

#include <algorithm>

#include "paint/little_endian.h"

namespace zoop::paint {

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch
// A run's count is stored in one byte, so 300 equal pixels become runs of 255 and 45.
constexpr size_t kMaxRun = 255;
// An absolute run holds at most 254 pixels: an even count, so an 8-bit run needs no
// pad byte. Some readers (Wine's GDI among them) lose their place after a padded run
// of 255.
constexpr size_t kMaxLiteral = 254;

// Overwrites four bytes, low byte first; they must already be in out.
void patch32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Counts the pixels equal to the one at start, from 1 to kMaxRun. start must be inside the row.
size_t runLength(std::span<const uint8_t> row, size_t start) {
    size_t n = 1;
    while (start + n < row.size() && n < kMaxRun && row[start + n] == row[start]) ++n;
    return n;
}

// Length of the stretch from start in which no two neighbours repeat, ending where
// a run of two or more begins.
size_t literalLength(std::span<const uint8_t> row, size_t start) {
    // encodeRow calls this only where runLength gave 1, so the first pixel differs from the next
    // and the result is at least 1. Without that, encodeRow would not advance.
    size_t n = 0;
    while (start + n < row.size() && n < kMaxLiteral) {
        if (start + n + 1 < row.size() && row[start + n] == row[start + n + 1]) break;
        ++n;
    }
    return n;
}

// Works from left to right, taking a run wherever two or more pixels match. In 8 bits, 5 5 5 1 2 3
// 4 4 becomes 03 05 for the run, 00 03 01 02 03 00 for the literal with its pad, and 02 04 for the
// last run.
template <typename EmitRun, typename EmitLiteral>
void encodeRow(std::span<const uint8_t> row, EmitRun emitRun, EmitLiteral emitLiteral) {
    size_t i = 0;
    while (i < row.size()) {
        const size_t run = runLength(row, i);
        if (run >= 2) {
            emitRun(run, row[i]);
            i += run;
            continue;
        }
        const size_t literal = literalLength(row, i);
        // After a zero byte, the values 0, 1 and 2 mean end of line, end of bitmap and a move, so
        // a literal needs at least three pixels. One or two single pixels are written as runs of
        // one.
        if (literal >= 3) {
            emitLiteral(row.subspan(i, literal));
            i += literal;
        } else {
            for (size_t k = 0; k < literal; ++k) emitRun(1, row[i + k]);
            i += literal;
        }
    }
}

}  // namespace

std::vector<uint8_t> encodeRle8Row(std::span<const uint8_t> row) {
    std::vector<uint8_t> out;
    encodeRow(
        row,
        [&](size_t n, uint8_t value) {
            out.push_back(static_cast<uint8_t>(n));
            out.push_back(value);
        },
        [&](std::span<const uint8_t> literal) {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(literal.size()));
            out.insert(out.end(), literal.begin(), literal.end());
            // Literal data must fill whole 16-bit words. The pad byte is not part of the count.
            if (literal.size() % 2) out.push_back(0);
        });
    return out;
}

std::vector<uint8_t> encodeRle4Row(std::span<const uint8_t> row) {
    std::vector<uint8_t> out;
    encodeRow(
        row,
        [&](size_t n, uint8_t value) {
            out.push_back(static_cast<uint8_t>(n));
            // A 4-bit run alternates between the high and low half of this byte, so both hold the
            // same pen: five pixels of 3 give 05 33.
            out.push_back(static_cast<uint8_t>((value & 0x0F) << 4 | (value & 0x0F)));
        },
        [&](std::span<const uint8_t> literal) {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(literal.size()));
            // The count above is in pixels, but padding goes by bytes: 1 2 3 4 5 packs into 12 34
            // 50, and a fourth byte 00 fills the word.
            const size_t bytes = (literal.size() + 1) / 2;
            for (size_t k = 0; k < bytes; ++k) {
                const uint8_t high = literal[2 * k] & 0x0F;
                const uint8_t low = 2 * k + 1 < literal.size() ? literal[2 * k + 1] & 0x0F : 0;
                out.push_back(static_cast<uint8_t>(high << 4 | low));
            }
            if (bytes % 2) out.push_back(0);
        });
    return out;
}

std::string describe(BmpFormat format) {
    std::string text = std::to_string(format.bitsPerPixel) + " bits per pixel";
    if (format.compression == Compression::rle) text += ", run-length compressed";
    return text;
}

bool writeBmp(const IndexedImage& image, BmpFormat format, std::vector<uint8_t>& out,
              std::string& error) {
    const int bpp = format.bitsPerPixel;
    if (bpp != 4 && bpp != 8 && bpp != 24) {
        error = "unsupported depth: " + std::to_string(bpp) + " bits per pixel";
        return false;
    }
    if (bpp == 24 && format.compression == Compression::rle) {
        error = "24 bits per pixel cannot be run-length compressed";
        return false;
    }
    if (image.width <= 0 || image.height <= 0) {
        error = "empty image";
        return false;
    }
    // 16 entries for 4 bits, 256 for 8, and none for 24, where pixels carry their own colour.
    const size_t paletteSize = bpp == 24 ? 0 : (size_t{1} << bpp);
    if (bpp != 24 && image.palette.size() > paletteSize) {
        error = std::to_string(image.palette.size()) + " colours do not fit " + describe(format);
        return false;
    }
    // Later steps rely on this check: the 24-bit palette lookup stays in range, and at 4 bits each
    // index is below 16, so two fit one byte without masking.
    for (uint8_t index : image.pixels) {
        if (index >= image.palette.size()) {
            error = "a pixel uses colour " + std::to_string(index) + ", beyond the palette";
            return false;
        }
    }

    out.clear();
    // Where the pixels start: 14 + 40 + 64 = 118 for 4 bits, 1078 for 8 and 54 for 24.
    const uint32_t headersSize = kFileHeaderSize + kInfoHeaderSize +
                                 static_cast<uint32_t>(paletteSize * 4);
    // File header; the size fields are patched once the pixels are written.
    out.push_back('B');
    out.push_back('M');
    putLittle32(out, 0);
    putLittle16(out, 0);
    putLittle16(out, 0);
    putLittle32(out, headersSize);
    // Information header.
    const uint32_t compression = format.compression == Compression::none ? kBiRgb
                                 : bpp == 8                              ? kBiRle8
                                                                         : kBiRle4;
    putLittle32(out, kInfoHeaderSize);
    putLittle32(out, static_cast<uint32_t>(image.width));
    // A positive height says that the bottom row comes first, which the loop over y below must
    // match.
    putLittle32(out, static_cast<uint32_t>(image.height));
    putLittle16(out, 1);
    putLittle16(out, static_cast<uint32_t>(bpp));
    putLittle32(out, compression);
    // The position is kept because the size of compressed rows is not known yet.
    const size_t sizeImageAt = out.size();
    putLittle32(out, 0);
    putLittle32(out, kPixelsPerMetre);
    putLittle32(out, kPixelsPerMetre);
    putLittle32(out, static_cast<uint32_t>(paletteSize));
    putLittle32(out, 0);
    // The table is written at its full length, with Rgb{} after the image's own colours, to agree
    // with headersSize and the colour count in the header.
    for (size_t i = 0; i < paletteSize; ++i) {
        const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    const size_t pixelStart = out.size();
    const size_t width = static_cast<size_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        // image.pixels must hold width * height entries, row by row with no gaps.
        const std::span<const uint8_t> row(image.pixels.data() + static_cast<size_t>(y) * width,
                                           width);
        if (format.compression == Compression::rle) {
            const std::vector<uint8_t> encoded = bpp == 8 ? encodeRle8Row(row) : encodeRle4Row(row);
            out.insert(out.end(), encoded.begin(), encoded.end());
            out.push_back(0);
            out.push_back(y == 0 ? 1 : 0);  // end of bitmap after the last row, else end of line
            continue;
        }
        // Padding to four bytes is counted from here and not from the start of out, since 118 and
        // 54 are not multiples of four. Three 24-bit pixels take 9 bytes and 3 of padding.
        const size_t rowStart = out.size();
        for (size_t x = 0; x < width; ++x) {
            if (bpp == 24) {
                const Rgb c = image.palette[row[x]];
                out.push_back(c.b);
                out.push_back(c.g);
                out.push_back(c.r);
            } else if (bpp == 8) {
                out.push_back(row[x]);
            } else if (x % 2 == 0) {
                // The left pixel of a pair takes the high half and starts a new byte, which the
                // next pixel completes: 1 2 3 gives 12 30.
                out.push_back(static_cast<uint8_t>(row[x] << 4));
            } else {
                out.back() |= row[x];
            }
        }
        while ((out.size() - rowStart) % 4) out.push_back(0);
    }
    // The first field is the whole file's size; the second counts only the pixel data, with its
    // padding and end marks.
    patch32(out, 2, static_cast<uint32_t>(out.size()));
    patch32(out, sizeImageAt, static_cast<uint32_t>(out.size() - pixelStart));
    return true;
}

}  // namespace zoop::paint
