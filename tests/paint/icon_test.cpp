// A program's icon art: read from its folder with each fault named, and made at any
// size from the drawn picture that fits it in whole blocks, pen 0 transparent.
#include "paint/icon.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace zoop::paint {
namespace {

const char* const kPalette = "0 9 9 9\n1 255 0 0\n2 0 0 255\n";

// A size x size icon: its left half in the pen fill, one blue pixel at (size - 3, 2),
// the rest pen 0.
std::string iconText(int size, char fill = '1') {
    std::string text = "icon " + std::to_string(size) + "\n";
    for (int y = 0; y < size; ++y) {
        std::string row(static_cast<size_t>(size), '.');
        for (int x = 0; x < size / 2; ++x) row[static_cast<size_t>(x)] = fill;
        if (y == 2) row[static_cast<size_t>(size - 3)] = '2';
        text += row + "\n";
    }
    return text;
}

TEST(IconArt, EachFaultIsNamed) {
    struct Case {
        const char* what;
        std::string palette;
        std::string pictures;
        const char* expected;
    };
    const Case cases[] = {
        {"no icon", kPalette, "", "no icon drawn"},
        {"a tile among the icons", kPalette, "tile 0x20 blank\n", "icons only"},
        {"a pen beyond the palette", kPalette, iconText(8, '3'), "uses pen 3 at (0, 0)"},
        {"a size too small", kPalette, "icon 4\n....\n....\n....\n....\n", "8 to 256"},
        {"a short row", kPalette, "icon 8\n" + std::string(8 * 8, '.'), "row of 8"},
        {"one size twice", kPalette, iconText(8) + iconText(8), "icon 8 is drawn twice"},
        {"no palette", "", iconText(8), "no colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScratchFolder folder;
        folder.writeFile("palette.txt", c.palette);
        folder.writeFile("icon.art", c.pictures);
        IconArt art;
        std::string error;
        EXPECT_FALSE(loadIconDir(folder.path(), art, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(IconArt, EachSizeComesFromTheLargestDrawnPictureThatDividesIt) {
    testing::ScratchFolder folder;
    folder.writeFile("palette.txt", kPalette);
    folder.writeFile("small.art", iconText(8));
    folder.writeFile("large.art", iconText(16, '2'));
    IconArt art;
    std::string error;
    ASSERT_TRUE(loadIconDir(folder.path(), art, error)) << error;

    constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0;
    struct Case {
        int size;
        int block;      // pixels a side of one drawn pixel
        uint32_t left;  // the colour of the left half
    };
    for (const Case c : {Case{8, 1, kRed}, Case{16, 1, kBlue}, Case{24, 3, kRed},
                         Case{32, 2, kBlue}, Case{48, 3, kBlue}}) {
        SCOPED_TRACE(c.size);
        IconImage icon;
        ASSERT_TRUE(renderIcon(art, c.size, icon, error)) << error;
        ASSERT_EQ(icon.size, c.size);
        ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(c.size * c.size));
        EXPECT_EQ(icon.at(0, 0), c.left);
        EXPECT_EQ(icon.at(c.size - 1, c.size - 1), kClear) << "pen 0 is transparent";
        // The lone blue pixel of the drawn picture, as a whole block.
        const int lone = c.size / c.block - 3;
        for (int dy = 0; dy < c.block; ++dy) {
            for (int dx = 0; dx < c.block; ++dx) {
                EXPECT_EQ(icon.at(lone * c.block + dx, 2 * c.block + dy), kBlue);
            }
        }
        EXPECT_EQ(icon.at((lone + 1) * c.block, 2 * c.block), kClear);
        EXPECT_EQ(icon.at(lone * c.block, 3 * c.block), kClear);
    }

    IconImage icon;
    EXPECT_FALSE(renderIcon(art, 20, icon, error));
    EXPECT_NE(error.find("no icon drawn for 20 pixels"), std::string::npos) << error;
    EXPECT_NE(error.find("(drawn: 8 16)"), std::string::npos) << error;
}

}  // namespace
}  // namespace zoop::paint
