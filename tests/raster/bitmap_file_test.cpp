// The headers of a bitmap file as every reader of bitmaps reads them: the OS/2 and the
// Windows information header, rows stored either way, and headers that are not there.
#include "raster/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zoop {
namespace {

void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A file header and a Windows information header of 40 bytes: 3 x -2, 8 bits, RLE8.
std::vector<uint8_t> windowsHeaders() {
    std::vector<uint8_t> b(14 + 40, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 1078);
    put32(b, 14, 40);
    put32(b, 18, 3);
    put32(b, 22, static_cast<uint32_t>(-2));
    put16(b, 28, 8);
    put32(b, 30, 1);
    put32(b, 34, 99);
    put32(b, 46, 7);
    return b;
}

TEST(BitmapFile, ReadsBothKindsOfInformationHeader) {
    BitmapFileHeader header;
    std::string error;
    ASSERT_TRUE(readBitmapFileHeader(windowsHeaders(), header, error)) << error;
    EXPECT_EQ(header.pixelOffset, 1078u);
    EXPECT_FALSE(header.os2);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_TRUE(header.topDown);
    EXPECT_EQ(header.bitsPerPixel, 8u);
    EXPECT_EQ(header.compression, BitmapFileHeader::kRle8);
    EXPECT_EQ(header.imageBytes, 99u);
    EXPECT_EQ(header.coloursUsed, 7u);
    EXPECT_EQ(pictureSizeProblem(header), "");

    std::vector<uint8_t> os2(14 + 12, 0);
    os2[0] = 'B';
    os2[1] = 'M';
    put32(os2, 14, 12);
    put16(os2, 18, 640);
    put16(os2, 20, 480);
    put16(os2, 24, 24);
    ASSERT_TRUE(readBitmapFileHeader(os2, header, error)) << error;
    EXPECT_TRUE(header.os2);
    EXPECT_EQ(header.width, 640);
    EXPECT_EQ(header.height, 480);
    EXPECT_FALSE(header.topDown);
    EXPECT_EQ(header.bitsPerPixel, 24u);
}

TEST(BitmapFile, RefusesWhatIsNoBitmapsHeadersOrNoPicturesSize) {
    std::vector<uint8_t> noMagic = windowsHeaders();
    noMagic[1] = 'X';
    std::vector<uint8_t> cut = windowsHeaders();
    cut.resize(14 + 39);
    std::vector<uint8_t> fileHeaderAlone = windowsHeaders();
    fileHeaderAlone.resize(14);
    std::vector<uint8_t> oddInfo = windowsHeaders();
    put32(oddInfo, 14, 20);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } refused[] = {
        {"nothing", {}},
        {"no BM", noMagic},
        {"the file header alone", fileHeaderAlone},
        {"the information header cut short", cut},
        {"an information header of 20 bytes", oddInfo},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        BitmapFileHeader header;
        std::string error;
        EXPECT_FALSE(readBitmapFileHeader(r.bytes, header, error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(bitmapSizeProblem(r.bytes), "");
    }

    std::vector<uint8_t> huge = windowsHeaders();
    put32(huge, 18, 16385);
    EXPECT_EQ(bitmapSizeProblem(huge), "bitmap size 16385 x 2 is not a picture's");
    put32(huge, 18, 0);
    EXPECT_NE(bitmapSizeProblem(huge), "");
    put32(huge, 18, 8192);
    put32(huge, 22, 8192);  // each side fits, but not both
    EXPECT_NE(bitmapSizeProblem(huge), "");
}

}  // namespace
}  // namespace zoop
