// Zoop Hobarth's sheets as sheetgen paints them from boards/hobarth/art: the geometry
// the video reads, four palette banks that differ, sprite rows 64 to 127 that are the
// mirrors of rows 0 to 63, and black wherever a picture has no pen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boards/hobarth/hobarth_sheets.h"
#include "tools/sheetgen/art.h"
#include "tools/sheetgen/layout.h"

namespace zoop::sheetgen {
namespace {

using Sheets = HobarthSheets;

class HobarthSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_HOBARTH_ART_DIR, art, error)) << error;
        const Layout* layout = findLayout("hobarth");
        ASSERT_NE(layout, nullptr);
        for (const SheetRecipe& recipe : layout->sheets) {
            IndexedImage image;
            ASSERT_TRUE(recipe.build(art, image, error)) << recipe.id << ": " << error;
            EXPECT_EQ(image.width, recipe.width);
            EXPECT_EQ(image.height, recipe.height);
            EXPECT_EQ(recipe.format, (BmpFormat{8, Compression::rle})) << recipe.id;
            sheets[recipe.id] = image;
        }
        ASSERT_EQ(sheets.size(), 2u);
    }
    const IndexedImage& tiles() { return sheets.at(Sheets::kTileSheetId); }
    const IndexedImage& sprites() { return sheets.at(Sheets::kSpriteSheetId); }

    ArtSet art;
    std::map<int, IndexedImage> sheets;
};

TEST_F(HobarthSheetsTest, HaveTheGeometryTheVideoReads) {
    EXPECT_EQ(tiles().width, 512);
    EXPECT_EQ(tiles().height, 128);
    EXPECT_EQ(sprites().width, 512);
    EXPECT_EQ(sprites().height, 512);
    // The demo's codes have art of their own.
    for (int code : {0x20, 0x30, 0x31, 0x32, 0x33, 0x43, 0x48, 0x4C, 0x50, 0x80, 0x81, 0x82, 0x83}) {
        EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    }
    EXPECT_TRUE(art.sprites.contains(0x01));
    EXPECT_TRUE(art.sprites.contains(0x02));
}

TEST_F(HobarthSheetsTest, EachPaletteBankShowsItsOwnColours) {
    // The wall block in colour code 6 (the playfield's green) and the walker in code 1.
    for (int first = 0; first < Sheets::kPaletteBanks; ++first) {
        for (int second = first + 1; second < Sheets::kPaletteBanks; ++second) {
            SCOPED_TRACE(std::to_string(first) + " against " + std::to_string(second));
            const int x = Sheets::tileX(0x82);
            EXPECT_NE(tiles().colourAt(x, Sheets::tileY(Sheets::tileColourRow(first, 6))),
                      tiles().colourAt(x, Sheets::tileY(Sheets::tileColourRow(second, 6))));
            const int sx = Sheets::spriteX(0x01) + 1, sy = 1;  // a body pixel
            EXPECT_NE(sprites().colourAt(sx, sy + Sheets::spriteY(Sheets::spriteColourRow(false, first, 1))),
                      sprites().colourAt(sx, sy + Sheets::spriteY(Sheets::spriteColourRow(false, second, 1))));
        }
    }
}

TEST_F(HobarthSheetsTest, MirroredRowsAreTheLeftRightMirrorsAndPenZeroIsBlack) {
    const IndexedImage& sheet = sprites();
    const Rgb black{0, 0, 0};
    int blackPixels = 0;
    for (int code = 0; code < Sheets::kSpriteCodes; ++code) {
        for (int row = 0; row < Sheets::kColourRows; ++row) {
            const int left = Sheets::spriteX(code);
            const int top = Sheets::spriteY(row);
            const int mirrorTop = Sheets::spriteY(Sheets::kMirrorRows + row);
            for (int y = 0; y < Sheets::kSpritePixels; ++y) {
                for (int x = 0; x < Sheets::kSpritePixels; ++x) {
                    ASSERT_EQ(sheet.at(left + x, top + y),
                              sheet.at(left + Sheets::kSpritePixels - 1 - x, mirrorTop + y))
                        << "code " << code << ", row " << row;
                    blackPixels += sheet.colourAt(left + x, top + y) == black;
                }
            }
        }
    }
    EXPECT_GT(blackPixels, 0);
    // The walker faces right: the mirrored copy really differs from it.
    const int left = Sheets::spriteX(0x01);
    bool differs = false;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            differs |= sheet.at(left + x, y) != sheet.at(left + x, Sheets::spriteY(Sheets::kMirrorRows) + y);
        }
    }
    EXPECT_TRUE(differs);
    // The floor tile is black but for its top-left pixel.
    const int floor = Sheets::tileX(0x83);
    EXPECT_NE(tiles().colourAt(floor, 0), black);
    EXPECT_EQ(tiles().colourAt(floor + 1, 0), black);
    EXPECT_EQ(tiles().colourAt(floor + 1, 1), black);
}

}  // namespace
}  // namespace zoop::sheetgen
