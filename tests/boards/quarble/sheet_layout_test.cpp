// Zoop Quarble's sheets as sheetgen paints them: sizes and depths, the cell of every
// code, colour and flip band, art that does not fit refused; and the board's own art,
// which covers every code the demo program draws with, fits the layout and keeps the
// distinctions that matter at quarter size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/quarble/quarble_descriptor.h"
#include "boards/quarble/quarble_sheets.h"
#include "paint/art.h"
#include "paint/reduce.h"
#include "paint/sheet_recipe.h"
#include "tests/support/grid_text.h"
#include "tests/support/sheet_checks.h"

namespace zoop::paint {
namespace {

// Four colours; colour code k maps pens 1..3 to colours k % 3 + 1 onwards, so the
// code painted is visible in the pixel values.
ArtSet fixtureArt() {
    ArtSet art;
    art.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int k = 0; k < 32; ++k) {
        art.colourCodes.push_back({0, static_cast<uint8_t>(1 + k % 3),
                                   static_cast<uint8_t>(1 + (k + 1) % 3),
                                   static_cast<uint8_t>(1 + (k + 2) % 3)});
    }
    PenGrid sprite(16, 16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sprite.set(x, y, 2);  // mark the top-left corner
    }
    art.sprites[5] = sprite;
    PenGrid tile(8, 8);
    for (int x = 0; x < 8; ++x) tile.set(x, 0, 1);  // a line along the top
    art.tiles[0x41] = tile;
    return art;
}

const SheetRecipe& sheet(int id) { return testing::sheetRecipe(quarbleSheetRecipes(), id); }

using namespace zoop::quarble;

TEST(QuarbleSheets, SizesAndDepths) {
    EXPECT_EQ(sheet(kTileSheetId).width, kTileSheetWidth);
    EXPECT_EQ(sheet(kTileSheetId).height, kTileSheetHeight);
    EXPECT_EQ(sheet(kSpriteSheetId).width, kSpriteSheetWidth);
    EXPECT_EQ(sheet(kSpriteSheetId).height, kSpriteSheetHeight);
    EXPECT_EQ(sheet(kTileSheetId).format.bitsPerPixel, 4);
    EXPECT_EQ(sheet(kSpriteSheetId).format.bitsPerPixel, 4);
}

TEST(QuarbleSheets, SpriteBandsHoldTheFlippedPictures) {
    const ArtSet art = fixtureArt();
    IndexedImage image;
    std::string error;
    ASSERT_TRUE(sheet(kSpriteSheetId).build(art, image, error)) << error;
    ASSERT_EQ(image.width, kSpriteSheetWidth);
    ASSERT_EQ(image.height, kSpriteSheetHeight);
    // Sprite 5 in colour 7, band f: the corner pixel of the mark, pen 2.
    const int code = 5;
    const int colour = 7;
    const uint8_t pen2 = art.colourCodes[colour][2];
    struct Mark {
        int flipBits;
        int x;
        int y;
    };
    for (const Mark& m : {Mark{0, 0, 0}, Mark{1, 0, 3}, Mark{2, 3, 0}, Mark{3, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << "band " << m.flipBits);
        testing::expectOnlyPixel(image, spriteCell(code, m.flipBits, colour), kSpriteCellPixels,
                                 m.x, m.y, pen2);
    }
}

TEST(QuarbleSheets, TileCellsArePaintedInTheirColourCode) {
    const ArtSet art = fixtureArt();
    IndexedImage image;
    std::string error;
    ASSERT_TRUE(sheet(kTileSheetId).build(art, image, error)) << error;
    for (int k : {0, 1, 2, 31}) {
        const int left = tileCell(0x41, k).x;
        const int top = tileCell(0x41, k).y;
        EXPECT_EQ(image.at(left, top), art.colourCodes[k][1]) << "colour " << k;
        EXPECT_EQ(image.at(left + 1, top), art.colourCodes[k][1]) << "colour " << k;
        EXPECT_EQ(image.at(left, top + 1), 0) << "colour " << k;
        EXPECT_EQ(image.at(left + 1, top + 1), 0) << "colour " << k;
    }
}

TEST(QuarbleSheets, ArtThatDoesNotFitIsRefused) {
    ArtSet art = fixtureArt();
    art.sprites[64] = PenGrid(16, 16, 1);
    IndexedImage image;
    std::string error;
    EXPECT_FALSE(sheet(kSpriteSheetId).build(art, image, error));
    EXPECT_NE(error.find("sprite 64"), std::string::npos) << error;

    art = fixtureArt();
    art.colourCodes.pop_back();
    EXPECT_FALSE(sheet(kTileSheetId).build(art, image, error));
    EXPECT_NE(error.find("31 colour codes"), std::string::npos) << error;
}

class QuarbleArt : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_QUARBLE_ART_DIR, art, error)) << error;
    }
    std::vector<std::string> quarter(int tileCode) const {
        return rowsOf(reduceQuarter(art.tiles.at(tileCode)));
    }
    ArtSet art;
};

TEST_F(QuarbleArt, DrawsEveryCodeTheDemoUses) {
    std::vector<int> tiles = {0x20, 0x2E, 0x2D, 0x3A, 0x21, 0x14};
    for (int c = 0x30; c <= 0x39; ++c) tiles.push_back(c);
    for (int c = 0x41; c <= 0x5A; ++c) tiles.push_back(c);
    for (int c = 0xD0; c <= 0xD5; ++c) tiles.push_back(c);  // the fence
    for (int c = 0xE0; c <= 0xEF; ++c) tiles.push_back(c);  // the garden's plots
    for (int code : tiles) EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    for (int code : {0, 1, 2, 3, 7, 8, 9, 16, 17, 18, 19, 32}) {
        EXPECT_TRUE(art.sprites.contains(code)) << "sprite " << code;
    }
}

TEST_F(QuarbleArt, FitsTheLayout) {
    for (const SheetRecipe& sheet : quarbleSheetRecipes()) {
        IndexedImage image;
        std::string error;
        EXPECT_TRUE(sheet.build(art, image, error)) << sheet.id << ": " << error;
    }
}

TEST_F(QuarbleArt, TextUsesPenOneOnly) {
    for (const auto& [code, tile] : art.tiles) {
        if (code < 0x21 || code > 0x5A) continue;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) EXPECT_LE(tile.at(x, y), 1) << "tile " << code;
        }
    }
}

TEST_F(QuarbleArt, QuarterSizeKeepsWallsThinAndDotsApart) {
    EXPECT_EQ(quarter(0xD0), (std::vector<std::string>{"11", ".."}));  // horizontal wall
    EXPECT_EQ(quarter(0xD1), (std::vector<std::string>{"1.", "1."}));  // vertical wall
    EXPECT_EQ(quarter(0xD2), (std::vector<std::string>{"11", "1."}));  // corner top-left
    EXPECT_EQ(quarter(0x10), (std::vector<std::string>{"1.", ".."}));  // small dot
    EXPECT_EQ(quarter(0x14), (std::vector<std::string>{"11", "11"}));  // big dot
}

}  // namespace
}  // namespace zoop::paint
