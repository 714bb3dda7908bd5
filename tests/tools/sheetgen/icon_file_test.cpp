// The icon file a Windows build links: a directory naming each image with its size
// and place, each image a 32-bit bitmap of twice its height, rows bottom first, with
// an AND mask that marks the transparent pixels.
#include "tools/sheetgen/icon_file.h"

#include <gtest/gtest.h>

namespace zoop::sheetgen {
namespace {

uint32_t little16(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8);
}
uint32_t little32(const std::vector<uint8_t>& bytes, size_t at) {
    return little16(bytes, at) | (little16(bytes, at + 2) << 16);
}

// A size x size picture: clear but for red at the top-left pixel and a blue bottom row.
paint::IconImage picture(int size) {
    paint::IconImage image;
    image.size = size;
    image.pixels.assign(static_cast<size_t>(size * size), 0);
    image.pixels[0] = 0xFFFF0000;
    for (int x = 0; x < size; ++x)
        image.pixels[static_cast<size_t>((size - 1) * size + x)] = 0xFF0000FF;
    return image;
}

TEST(IconFile, HoldsEveryImageWithItsMask) {
    const std::vector<uint8_t> file = iconFile({picture(16), picture(48)});
    ASSERT_GE(file.size(), 6u + 2 * 16);
    EXPECT_EQ(little16(file, 0), 0u);
    EXPECT_EQ(little16(file, 2), 1u);  // an icon
    EXPECT_EQ(little16(file, 4), 2u);  // two images
    size_t expectedAt = 6 + 2 * 16;
    for (int image = 0; image < 2; ++image) {
        SCOPED_TRACE(image);
        const int size = image == 0 ? 16 : 48;
        const size_t maskRow = size == 16 ? 4 : 8;  // a bit a pixel, rows of whole 4 bytes
        const size_t entry = 6 + static_cast<size_t>(image) * 16;
        const size_t bytes = 40 + static_cast<size_t>(size * size * 4) + maskRow * size;
        EXPECT_EQ(file[entry], size);
        EXPECT_EQ(file[entry + 1], size);
        EXPECT_EQ(little16(file, entry + 6), 32u);  // bits per pixel
        EXPECT_EQ(little32(file, entry + 8), bytes);
        EXPECT_EQ(little32(file, entry + 12), expectedAt);
        const size_t at = expectedAt;
        expectedAt += bytes;
        ASSERT_LE(expectedAt, file.size());
        EXPECT_EQ(little32(file, at + 4), static_cast<uint32_t>(size));
        EXPECT_EQ(little32(file, at + 8), static_cast<uint32_t>(size * 2));

        // Rows bottom first: the blue row comes first, the red pixel starts the last.
        const size_t pixels = at + 40;
        EXPECT_EQ(little32(file, pixels), 0xFF0000FFu);
        EXPECT_EQ(little32(file, pixels + static_cast<size_t>((size - 1) * size * 4)), 0xFFFF0000u);
        EXPECT_EQ(little32(file, pixels + static_cast<size_t>((size - 1) * size * 4) + 4), 0u);
        // The mask, bottom first too: the blue row opaque, the top row clear but for x 0.
        const size_t mask = pixels + static_cast<size_t>(size * size * 4);
        for (size_t i = 0; i < maskRow; ++i) EXPECT_EQ(file[mask + i], 0) << i;
        const size_t top = mask + maskRow * (size - 1);
        EXPECT_EQ(file[top], 0x7F);
        EXPECT_EQ(file[top + 1], 0xFF);
        EXPECT_EQ(file[top + static_cast<size_t>(size / 8 - 1)], 0xFF);
    }
    EXPECT_EQ(expectedAt, file.size());
}

}  // namespace
}  // namespace zoop::sheetgen
