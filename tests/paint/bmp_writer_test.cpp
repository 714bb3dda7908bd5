// Run-length rows byte for byte, and the headers and end marks of a whole file.
#include "paint/bmp_writer.h"

#include <gtest/gtest.h>

namespace zoop::paint {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks the BMP writer at two levels: single rows through the two run-length encoders, then whole
// files through writeBmp. An encoded row carries no end mark; those appear only in the file, where
// writeBmp puts them between and after the rows. Expected bytes are written out by hand, so a
// change in how pixels are grouped fails here even if the picture would still decode alike.
struct RowCase {
    const char* what;
    Bytes row;
    Bytes rle8;
    Bytes rle4;
};

class RleRows : public ::testing::TestWithParam<RowCase> {};

// Both encoders get the same row, and their counts are in pixels: three pixels of pen 5 are {3, 5}
// in 8 bits and {3, 0x55} in 4.
TEST_P(RleRows, EncodeAsSpecifiedForTheFormat) {
    const RowCase& c = GetParam();
    EXPECT_EQ(encodeRle8Row(c.row), c.rle8) << c.what;
    EXPECT_EQ(encodeRle4Row(c.row), c.rle4) << c.what;
}

Bytes repeated(size_t n, uint8_t value) { return Bytes(n, value); }

// An absolute stretch needs at least three pixels, since 0 followed by 0, 1 or 2 is an escape code
// in the format; hence two single pixels stay runs. A count is one byte, so 300 splits into 255 +
// 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, RleRows,
    ::testing::Values(
        RowCase{"one run", {5, 5, 5}, {3, 5}, {3, 0x55}},
        RowCase{"two single pixels stay encoded runs", {1, 2}, {1, 1, 1, 2}, {1, 0x11, 1, 0x22}},
        RowCase{"three differing pixels: absolute, padded to a word",
                {1, 2, 3},
                {0, 3, 1, 2, 3, 0},
                {0, 3, 0x12, 0x30}},
        RowCase{"five differing pixels in 4 bits: three bytes and a pad",
                {1, 2, 3, 4, 5},
                {0, 5, 1, 2, 3, 4, 5, 0},
                {0, 5, 0x12, 0x34, 0x50, 0}},
        RowCase{"a literal stretch stops where a run begins",
                {1, 2, 3, 4, 4},
                {0, 3, 1, 2, 3, 0, 2, 4},
                {0, 3, 0x12, 0x30, 2, 0x44}},
        RowCase{"runs longer than 255 are split",
                repeated(300, 7),
                {255, 7, 45, 7},
                {255, 0x77, 45, 0x77}}));

// Little-endian. The top byte is cast before its shift because 0x80 or more shifted by 24 does not
// fit a signed int. The caller makes sure that four bytes exist at the offset.
uint32_t read32(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(BmpFile, RunLengthFileHasItsHeadersAndEndMarks) {
    IndexedImage image(4, 2, {{0, 0, 0}, {10, 20, 30}});
    image.set(0, 0, 1);  // top row: 1 0 0 0; bottom row all 0
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(writeBmp(image, {8, Compression::rle}, bytes, error)) << error;

    // 14 + 40 + 1024 = 1078: the 8-bit file stores 256 palette entries although the image has two
    // colours.
    const size_t pixels = 14 + 40 + 256 * 4;
    EXPECT_EQ(read32(bytes, 2), bytes.size());            // file size
    EXPECT_EQ(read32(bytes, 10), pixels);                 // pixel offset
    EXPECT_EQ(read32(bytes, 30), 1u);                     // BI_RLE8
    EXPECT_EQ(read32(bytes, 34), bytes.size() - pixels);  // compressed size
    EXPECT_EQ(read32(bytes, 46), 256u);                   // palette entries
    EXPECT_EQ(bytes[14 + 40 + 4], 30);                    // colour 1 stored blue, green, red
    EXPECT_EQ(bytes[14 + 40 + 6], 10);
    // Bottom row first, then the top row; end of line, then end of bitmap.
    const Bytes rows(bytes.begin() + static_cast<long>(pixels), bytes.end());
    // {4, 0} is the bottom row and {0, 0} ends it; {1, 1, 3, 0} is the top row, followed directly
    // by {0, 1} without an end of line.
    EXPECT_EQ(rows, (Bytes{4, 0, 0, 0, 1, 1, 3, 0, 0, 1}));
}

TEST(BmpFile, PlainRowsArePaddedToFourBytes) {
    IndexedImage image(3, 1, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    image.set(1, 0, 2);
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(writeBmp(image, {4, Compression::none}, bytes, error)) << error;
    // Pens 0, 2, 0 pack into 02 00, and two zeros fill the row to four bytes. In 24 bits the nine
    // bytes of the row take three more to reach twelve.
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0x02, 0x00, 0, 0}));
    ASSERT_TRUE(writeBmp(image, {24, Compression::none}, bytes, error)) << error;
    EXPECT_EQ(Bytes(bytes.end() - 12, bytes.end()), (Bytes{0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(BmpFile, RefusesWhatTheFormatCannotHold) {
    Bytes bytes;
    std::string error;
    // Four bits can index 16 colours at most, so 17 are one too many.
    EXPECT_FALSE(
        writeBmp(IndexedImage(2, 2, std::vector<Rgb>(17)), {4, Compression::none}, bytes, error));
    EXPECT_NE(error.find("17 colours"), std::string::npos) << error;
    EXPECT_FALSE(writeBmp(IndexedImage(2, 2, {{}}), {24, Compression::rle}, bytes, error));
    IndexedImage outside(2, 2, {{}, {}});
    // Pen 5 has no entry in a palette of two; the fault is reported when the image is written.
    outside.set(1, 1, 5);
    EXPECT_FALSE(writeBmp(outside, {8, Compression::none}, bytes, error));
}

}  // namespace
}  // namespace zoop::paint
