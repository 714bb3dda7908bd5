// Every depth sheetgen writes comes back through the host decoder pixel for pixel,
// and bytes that are not a bitmap fail with a reason instead of crashing.
#include "shell/host/bitmap_decode.h"

#include <gtest/gtest.h>

#include "paint/bmp_writer.h"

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

struct DepthCase {
    BmpFormat format;
    int colours;
};

class BitmapRoundTrip : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BitmapRoundTrip, DecodesEveryPixelAsWritten) {
    const DepthCase& c = GetParam();
    const IndexedImage image = fixture(c.colours);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(paint::writeBmp(image, c.format, bytes, error)) << error;

    Surface decoded;
    ASSERT_TRUE(decodeBitmap(bytes, decoded, error)) << error;
    ASSERT_EQ(decoded.width(), image.width);
    ASSERT_EQ(decoded.height(), image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(decoded.getPixel(x, y), packed(image.colourAt(x, y)))
                << "pixel (" << x << ", " << y << ") of " << paint::describe(c.format);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapRoundTrip,
                         ::testing::Values(DepthCase{{4, Compression::none}, 16},
                                           DepthCase{{4, Compression::rle}, 16},
                                           DepthCase{{8, Compression::none}, 200},
                                           DepthCase{{8, Compression::rle}, 200},
                                           DepthCase{{24, Compression::none}, 200}));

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

TEST(BitmapDecode, RejectsBytesThatAreNoBitmap) {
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
        EXPECT_FALSE(decodeBitmap(bytes, out, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
}  // namespace zoop
