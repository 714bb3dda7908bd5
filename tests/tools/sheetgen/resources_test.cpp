// zoop_add_resources end to end on a fixture board: the generated table holds the
// font strip, both sheets and string 1, the bitmaps decode at their layout's size,
// and the same files are left in the build's sheets folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "machine/arcade_machine.h"
#include "raster/glyphs.h"
#include "sheetfixture_resources.h"
#include "shell/host/bitmap_decode.h"

namespace zoop {
namespace {

// The bytes in the table are checked in two ways: they must decode to the expected size, and they
// must match the file of the same id in the sheets folder byte for byte.
TEST(Resources, TableHoldsTheBitmapsAndString1) {
    const ResourceTable& table = sheetfixtureResources();
    EXPECT_EQ(table.string1, missingRomMessage("Zoop Quarble"));

    struct Expected {
        int id;
        int width;
        int height;
    };
    for (const Expected& e :
         {Expected{101, 140, 5}, Expected{102, 512, 64}, Expected{103, 256, 512}}) {
        const BitmapResource* bitmap = table.findBitmap(e.id);
        // ASSERT rather than EXPECT, because the pointer is dereferenced just below.
        ASSERT_NE(bitmap, nullptr) << e.id;
        Surface surface;
        std::string error;
        ASSERT_TRUE(decodeBitmap(bitmap->bytes, surface, error)) << e.id << ": " << error;
        EXPECT_EQ(surface.width(), e.width) << e.id;
        EXPECT_EQ(surface.height(), e.height) << e.id;

        std::ifstream file(std::string(ZOOP_SHEETS_DIR) + "/" + std::to_string(e.id) + ".bmp",
                           std::ios::binary);
        // A file that cannot be opened gives an empty vector, which then fails the comparison
        // below instead of passing unnoticed.
        const std::vector<uint8_t> onDisk{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
        // With both end iterators given, std::equal also compares the lengths, so a truncated file
        // or one with extra bytes at its end fails too.
        EXPECT_TRUE(
            std::equal(onDisk.begin(), onDisk.end(), bitmap->bytes.begin(), bitmap->bytes.end()))
            << e.id;
    }
    EXPECT_EQ(table.findBitmap(104), nullptr);
}

TEST(Resources, FontStripFollowsTheGlyphTableInWhite) {
    Surface strip;
    std::string error;
    ASSERT_TRUE(decodeBitmap(sheetfixtureResources().findBitmap(101)->bytes, strip, error));
    for (int i = 0; i < kGlyphCount; ++i) {
        const Glyph& glyph = glyphTable[static_cast<size_t>(i)];
        for (int y = 0; y < kGlyphHeight; ++y) {
            // The range runs one column past the glyph, so the gap to its right must be black. For
            // a glyph 4 wide, x goes from 0 to 4; at x = 4 the width test in `lit` short-circuits,
            // which keeps the row from being indexed past the glyph.
            for (int x = 0; x <= glyph.width; ++x) {
                const bool lit = x < glyph.width &&
                                 glyph.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
                EXPECT_EQ(strip.getPixel(glyphStartX(i) + x, y), lit ? 0xFFFFFFu : 0u)
                    << glyph.character << " (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace zoop
