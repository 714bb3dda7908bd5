// Zoop Pellorin's sheets as sheetgen paints them from boards/pellorin/art: the geometry
// the video reads, two tile sets that differ, two palette banks for the sprites, the
// four picture variants really flipped, and black wherever a picture has no pen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boards/pellorin/pellorin_descriptor.h"
#include "boards/pellorin/pellorin_sheets.h"
#include "paint/art.h"
#include "paint/sheet_recipe.h"
#include "tests/support/sheet_checks.h"

namespace zoop::paint {
namespace {

using namespace zoop::pellorin;

// Each test starts with the art folder read again and both sheets painted into a map keyed by
// sheet id, then looks up single pixels in them. Pixel positions come from the layout helpers
// tileCell, tileIndex, spriteCell and spriteRow, so the painted pictures are checked at the places
// those helpers name. A fatal failure in SetUp keeps the test body from running, so the bodies can
// rely on both sheets being there.
class PellorinSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_PELLORIN_ART_DIR, art, error)) << error;
        // A failed ASSERT inside the helper only returns from the helper; the wrapper makes it
        // fatal here too, so no test goes on with half-painted sheets.
        ASSERT_NO_FATAL_FAILURE(testing::paintEverySheet(pellorinSheetRecipes(), art, sheets));
        ASSERT_EQ(sheets.size(), 2u);
    }
    const IndexedImage& tiles() { return sheets.at(kTileSheetId).image; }
    const IndexedImage& sprites() { return sheets.at(kSpriteSheetId).image; }

    ArtSet art;
    std::map<int, testing::PaintedSheet> sheets;
};

TEST_F(PellorinSheetsTest, HaveTheGeometryAndFormatsTheProgramCarries) {
    EXPECT_EQ(tiles().width, 1024);
    EXPECT_EQ(tiles().height, 32);
    EXPECT_EQ(sprites().width, 1024);
    EXPECT_EQ(sprites().height, 512);
    EXPECT_EQ(sheets.at(kTileSheetId).format, (BmpFormat{8, Compression::none}));
    EXPECT_EQ(sheets.at(kSpriteSheetId).format, (BmpFormat{8, Compression::rle}));
    // The game's codes have art of their own: the white and yellow quadrant tiles of its
    // text, blank, the logo's blocks, lamps, the life icon, the hall in both sets; its
    // figures.
    for (int code = 0x00; code <= 0x1F; ++code) {
        EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    }
    for (int code : {0x20, 0x22, 0x24, 0x2F, 0x3F, 0x90, 0x91, 0xA0, 0xA1, 0xA2, 0x190, 0x191}) {
        EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    }
    for (int code = 0x01; code <= 0x05; ++code) {
        EXPECT_TRUE(art.sprites.contains(code)) << "sprite " << code;
    }
}

TEST_F(PellorinSheetsTest, TheTwoTileSetsAndTheTwoPaletteBanksDiffer) {
    const Rgb black{0, 0, 0};
    for (int code : {0x90, 0x22, 0xA2, 0x0F}) {
        SCOPED_TRACE(code);
        const int set0 = tileCell(tileIndex(code, 0), 0).x;
        const int set1 = tileCell(tileIndex(code, 1), 0).x;
        EXPECT_NE(tiles().colourAt(set0, 0), black);
        EXPECT_NE(tiles().colourAt(set0, 0), tiles().colourAt(set1, 0));
    }
    const int x = spriteCell(0x01, 0).x + 1, y = 1;  // a body pixel of the wick
    EXPECT_NE(sprites().colourAt(x, y + spriteCell(0, spriteRow(0, 0, 1)).y),
              sprites().colourAt(x, y + spriteCell(0, spriteRow(0, 1, 1)).y));
}

TEST_F(PellorinSheetsTest, VariantsAreFlippedCopiesOfTheFirst) {
    const IndexedImage& sheet = sprites();
    constexpr int n = kSpriteCellPixels;
    int blackPixels = 0;
    for (int code = 0; code < kSpriteCodes; ++code) {
        for (int row = 0; row < kRowsPerVariant; ++row) {
            const int left = spriteCell(code, 0).x;
            // Gives the palette index, not the colour, so flipped copies must agree even where two
            // indexes share a colour.
            auto at = [&](int variant, int x, int y) {
                return sheet.at(left + x, spriteCell(0, kRowsPerVariant * variant + row).y + y);
            };
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    ASSERT_EQ(at(0, x, y), at(1, x, n - 1 - y)) << "upside down, code " << code;
                    ASSERT_EQ(at(0, x, y), at(2, n - 1 - x, y)) << "mirrored, code " << code;
                    ASSERT_EQ(at(0, x, y), at(3, n - 1 - x, n - 1 - y)) << "both, code " << code;
                    blackPixels += at(0, x, y) == 0;
                }
            }
        }
    }
    // Without a single pixel of index 0, the palette check below would say nothing about the
    // pictures.
    EXPECT_GT(blackPixels, 0);
    EXPECT_EQ(sheet.palette[0], (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace zoop::paint
