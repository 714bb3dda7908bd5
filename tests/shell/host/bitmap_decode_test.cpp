// Both bitmap readers, the desktop hosts' and the web host's own: every depth sheetgen
// writes comes back pixel for pixel, they agree on every sheet and font strip of the
// programs and on run-length moves and top-down rows, and bytes that are not a bitmap
// fail with a reason instead of crashing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "paint/bmp_writer.h"
#include "shell/host/bitmap_decode.h"
#include "shell/host/web/bitmap_reader.h"

namespace zoop {
namespace {

using paint::BmpFormat;
using paint::Compression;
using paint::IndexedImage;
using paint::Rgb;

uint32_t packed(Rgb c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

// Long runs (past 255 pixels), short runs, stretches of differing pixels of odd and
// even length, and an odd width, so every encoding path and row padding is used.
IndexedImage fixture(int colours) {
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i) {
        palette.push_back({static_cast<uint8_t>(17 * i), static_cast<uint8_t>(255 - 9 * i),
                           static_cast<uint8_t>(i * 40 % 256)});
    }
    IndexedImage image(301, 7, palette);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int index = 0;
            if (y == 1) index = (x * 7 + 3) % colours;           // no two neighbours alike
            if (y == 2) index = (x / 3) % colours;               // runs of three
            if (y == 3) index = x < 280 ? 5 : (x % 2 ? 1 : 2);   // a long run, then literals
            if (y == 4) index = (x % 5 == 0) ? colours - 1 : 0;  // single dots
            if (y == 5) index = x % 2;                           // alternating pair
            if (y == 6) index = x == image.width - 1 ? 3 : 0;    // lone last pixel
            image.set(x, y, static_cast<uint8_t>(index));
        }
    }
    return image;
}

using ReadFunction = bool (*)(std::span<const uint8_t>, Surface&, std::string&);
struct Reader {
    const char* name;
    ReadFunction read;
};
const Reader kReaders[] = {{"the desktop's reader", decodeBitmap}, {"our own reader", readBitmap}};

struct DepthCase {
    BmpFormat format;
    int colours;
};

class BitmapRoundTrip : public ::testing::TestWithParam<std::tuple<DepthCase, Reader>> {};

TEST_P(BitmapRoundTrip, DecodesEveryPixelAsWritten) {
    const auto& [c, reader] = GetParam();
    SCOPED_TRACE(reader.name);
    const IndexedImage image = fixture(c.colours);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(paint::writeBmp(image, c.format, bytes, error)) << error;

    Surface decoded;
    ASSERT_TRUE(reader.read(bytes, decoded, error)) << error;
    ASSERT_EQ(decoded.width(), image.width);
    ASSERT_EQ(decoded.height(), image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(decoded.getPixel(x, y), packed(image.colourAt(x, y)))
                << "pixel (" << x << ", " << y << ") of " << paint::describe(c.format);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BitmapRoundTrip,
    ::testing::Combine(::testing::Values(DepthCase{{4, Compression::none}, 16},
                                         DepthCase{{4, Compression::rle}, 16},
                                         DepthCase{{8, Compression::none}, 200},
                                         DepthCase{{8, Compression::rle}, 200},
                                         DepthCase{{24, Compression::none}, 200}),
                       ::testing::ValuesIn(kReaders)));

void expectReadersAgree(std::span<const uint8_t> bytes, const std::string& what) {
    Surface desktop, own;
    std::string desktopError, ownError;
    ASSERT_TRUE(decodeBitmap(bytes, desktop, desktopError)) << what << ": " << desktopError;
    ASSERT_TRUE(readBitmap(bytes, own, ownError)) << what << ": " << ownError;
    ASSERT_EQ(own.width(), desktop.width()) << what;
    ASSERT_EQ(own.height(), desktop.height()) << what;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            ASSERT_EQ(own.getPixel(x, y), desktop.getPixel(x, y))
                << what << ": pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(BitmapReaders, AgreeOnEverySheetAndFontStripOfThePrograms) {
    int read = 0;
    for (const auto& board : std::filesystem::directory_iterator(ZOOP_TEST_SHEETS_DIR)) {
        for (const auto& file : std::filesystem::directory_iterator(board.path())) {
            if (file.path().extension() != ".bmp") continue;
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            expectReadersAgree(bytes, file.path().string());
            ++read;
        }
    }
    EXPECT_GT(read, 0) << "no sheets in " << ZOOP_TEST_SHEETS_DIR;
}

// A 6 x 3 picture at 8 bits per pixel from its stored rows (bottom row first) and its
// palette's first colours; height < 0 stores the rows top-down.
std::vector<uint8_t> handMade(uint32_t compression, int32_t height,
                              const std::vector<uint8_t>& pixels) {
    constexpr uint32_t kPaletteBytes = 256 * 4;
    std::vector<uint8_t> b(14 + 40 + kPaletteBytes);
    auto put = [&b](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(10, 14 + 40 + kPaletteBytes, 4);
    put(14, 40, 4);
    put(18, 6, 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, compression, 4);
    put(34, static_cast<uint32_t>(pixels.size()), 4);
    // Colour 0 is black: the pixels a run-length picture skips are black in GDI's
    // reader and colour 0 in SDL's (and ours), which then agree.
    for (uint32_t i = 1; i < 256; ++i) put(54 + i * 4, 0x102030 + i * 0x010101, 4);
    b.insert(b.end(), pixels.begin(), pixels.end());
    put(2, static_cast<uint32_t>(b.size()), 4);
    return b;
}

TEST(BitmapReaders, AgreeOnRunLengthMovesAndTopDownRows) {
    constexpr uint32_t kRle8 = 1;
    // A run, a move of 1 right and 1 up, a literal stretch, an early end of line, a
    // row left short by the end of the bitmap.
    expectReadersAgree(handMade(kRle8, 3, {2, 5, 0, 2, 1, 1, 0, 3, 7, 8, 9, 0, 0, 0, 1, 4, 0, 1}),
                       "run-length moves");
    // Plain rows stored top-down, each padded to four bytes.
    expectReadersAgree(handMade(0, -3, {1,  2,  3, 4, 5,  6,  0,  0,  7,  8,  9, 10,
                                        11, 12, 0, 0, 13, 14, 15, 16, 17, 18, 0, 0}),
                       "top-down rows");
}

// The bitmap with its information header's size and the picture's width and height
// replaced (16-bit fields for the 12-byte OS/2 header, 32-bit ones otherwise).
std::vector<uint8_t> withSize(std::vector<uint8_t> bytes, uint32_t headerSize, uint32_t width,
                              uint32_t height) {
    auto put = [&bytes](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(14, headerSize, 4);
    const int field = headerSize == 12 ? 2 : 4;
    put(18, width, field);
    put(18 + field, height, field);
    return bytes;
}

class BitmapRefusal : public ::testing::TestWithParam<Reader> {};

TEST_P(BitmapRefusal, RejectsBytesThatAreNoBitmap) {
    const Reader& reader = GetParam();
    SCOPED_TRACE(reader.name);
    std::vector<uint8_t> good;
    std::string error;
    ASSERT_TRUE(paint::writeBmp(fixture(16), {8, Compression::none}, good, error)) << error;

    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'B', 'M'},
        std::vector<uint8_t>(good.begin(), good.begin() + 30),  // headers cut short
        std::vector<uint8_t>(200, 0x5A),                        // no bitmap at all
        std::vector<uint8_t>(good.begin(), good.end() - 500),   // pixel rows cut short
        // Headers whose size would have the reader allocate far more than any
        // picture needs: a width of 65376 and a height of 2^31 (from the fuzzer), an
        // OS/2 header of 65535 x 65535, a side of 0, and 20000 x 20000.
        {0x42, 0x4d, 0xff, 0xc5, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0x0a, 0xff, 0xff, 0x60, 0xff, 0x00, 0x00, 0x00, 0x80,
         0x0a, 0xff, 0xff, 0xff, 0x01, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff},
        withSize(good, 12, 0xFFFF, 0xFFFF),
        // An OS/2 header of 31487 x 65535 cut one byte short (from the fuzzer).
        {0x42, 0x4d, 0xff, 0xff, 0xff, 0xff, 0x3f, 0xff, 0x23, 0xff, 0x13, 0x00, 0x00,
         0x00, 0x0c, 0x00, 0x00, 0x00, 0xff, 0x7a, 0xff, 0xff, 0xff, 0xc5, 0x0c},
        withSize(good, 40, 301, 0),
        withSize(good, 40, 20000, 20000),
    };
    for (const std::vector<uint8_t>& bytes : bad) {
        Surface out(3, 3);
        error.clear();
        EXPECT_FALSE(reader.read(bytes, out, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, BitmapRefusal, ::testing::ValuesIn(kReaders));

}  // namespace
}  // namespace zoop
