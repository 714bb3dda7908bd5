// Zoop Hobarth's sheets as sheetgen paints them from boards/hobarth/art: the geometry
// the video reads, four palette banks that differ, sprite rows 64 to 127 that are the
// mirrors of rows 0 to 63, and black wherever a picture has no pen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boards/hobarth/hobarth_descriptor.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "paint/art.h"
#include "paint/sheet_recipe.h"
#include "tests/support/sheet_checks.h"

namespace zoop::paint {
namespace {

using namespace zoop::hobarth;

class HobarthSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_HOBARTH_ART_DIR, art, error)) << error;
        ASSERT_NO_FATAL_FAILURE(testing::paintEverySheet(hobarthSheetRecipes(), art, sheets));
        for (const auto& [id, sheet] : sheets) {
            EXPECT_EQ(sheet.format, (BmpFormat{8, Compression::rle})) << id;
        }
        ASSERT_EQ(sheets.size(), 2u);
    }
    const IndexedImage& tiles() { return sheets.at(kTileSheetId).image; }
    const IndexedImage& sprites() { return sheets.at(kSpriteSheetId).image; }

    ArtSet art;
    std::map<int, testing::PaintedSheet> sheets;
};

TEST_F(HobarthSheetsTest, HaveTheGeometryTheVideoReads) {
    EXPECT_EQ(tiles().width, 512);
    EXPECT_EQ(tiles().height, 128);
    EXPECT_EQ(sprites().width, 512);
    EXPECT_EQ(sprites().height, 512);
    // The game's codes have art of their own: blank, logo, hedge, bud and bloom, the
    // icons, the sixteen quadrant tiles of its text; its figures and the flash.
    for (int code : {0x20, 0x82, 0x84, 0x85, 0x86, 0x87, 0x88}) {
        EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    }
    for (int code = 0x90; code <= 0x9F; ++code) {
        EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    }
    for (int code = 0x01; code <= 0x09; ++code) {
        EXPECT_TRUE(art.sprites.contains(code)) << "sprite " << code;
    }
}

TEST_F(HobarthSheetsTest, EachPaletteBankShowsItsOwnColours) {
    // The logo block in colour code 6 (green) and the glowbug in code 1.
    for (int first = 0; first < kPaletteBanks; ++first) {
        for (int second = first + 1; second < kPaletteBanks; ++second) {
            SCOPED_TRACE(std::to_string(first) + " against " + std::to_string(second));
            const int x = tileCell(0x82, 0).x;
            EXPECT_NE(tiles().colourAt(x, tileCell(0, tileColourRow(first, 6)).y),
                      tiles().colourAt(x, tileCell(0, tileColourRow(second, 6)).y));
            const int sx = spriteCell(0x01, 0).x + 1, sy = 1;  // a body pixel
            EXPECT_NE(
                sprites().colourAt(sx, sy + spriteCell(0, spriteColourRow(false, first, 1)).y),
                sprites().colourAt(sx, sy + spriteCell(0, spriteColourRow(false, second, 1)).y));
        }
    }
}

TEST_F(HobarthSheetsTest, MirroredRowsAreTheLeftRightMirrorsAndPenZeroIsBlack) {
    const IndexedImage& sheet = sprites();
    const Rgb black{0, 0, 0};
    int blackPixels = 0;
    for (int code = 0; code < kSpriteCodes; ++code) {
        for (int row = 0; row < kColourRows; ++row) {
            const int left = spriteCell(code, 0).x;
            const int top = spriteCell(0, row).y;
            const int mirrorTop = spriteCell(0, kMirrorRows + row).y;
            for (int y = 0; y < kSpriteCellPixels; ++y) {
                for (int x = 0; x < kSpriteCellPixels; ++x) {
                    ASSERT_EQ(sheet.at(left + x, top + y),
                              sheet.at(left + kSpriteCellPixels - 1 - x, mirrorTop + y))
                        << "code " << code << ", row " << row;
                    blackPixels += sheet.colourAt(left + x, top + y) == black;
                }
            }
        }
    }
    EXPECT_GT(blackPixels, 0);
    // The glowbug faces right: the mirrored copy really differs from it.
    const int left = spriteCell(0x01, 0).x;
    bool differs = false;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            differs |= sheet.at(left + x, y) !=
                       sheet.at(left + x, spriteCell(0, kMirrorRows).y + y);
        }
    }
    EXPECT_TRUE(differs);
    // A dark bud is black at its top-left and bottom-right; a quadrant tile of the text
    // lights just its own quarters (0x96: top-right and bottom-left).
    const int bud = tileCell(0x84, 0).x;
    EXPECT_EQ(tiles().colourAt(bud, 0), black);
    EXPECT_NE(tiles().colourAt(bud + 1, 0), black);
    EXPECT_NE(tiles().colourAt(bud, 1), black);
    EXPECT_EQ(tiles().colourAt(bud + 1, 1), black);
    const int quadrants = tileCell(0x96, 0).x;
    EXPECT_EQ(tiles().colourAt(quadrants, 0), black);
    EXPECT_NE(tiles().colourAt(quadrants + 1, 0), black);
    EXPECT_NE(tiles().colourAt(quadrants, 1), black);
    EXPECT_EQ(tiles().colourAt(quadrants + 1, 1), black);
}

}  // namespace
}  // namespace zoop::paint
