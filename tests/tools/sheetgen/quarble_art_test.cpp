// The Quarble art covers every code the demo program draws with, fits its layout,
// and keeps the distinctions that matter at quarter size.
#include <gtest/gtest.h>

#include "grid_text.h"
#include "tools/sheetgen/art.h"
#include "tools/sheetgen/layout.h"
#include "tools/sheetgen/reduce.h"

namespace zoop::sheetgen {
namespace {

// Loads the art directory afresh for each test, and the tests then check its tiles and sprites
// directly or through the sheet recipes. A failed load is a fatal failure in SetUp, so the test
// body does not run on missing art.
class QuarbleArt : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_QUARBLE_ART_DIR, art, error)) << error;
    }
    // Reduces one tile and turns the result into text rows, top row first, so that a test can
    // compare it with a small drawing.
    std::vector<std::string> quarter(int tileCode) const {
        return rowsOf(reduceQuarter(art.tiles.at(tileCode)));
    }
    ArtSet art;
};

TEST_F(QuarbleArt, DrawsEveryCodeTheDemoUses) {
    std::vector<int> tiles = {0x20, 0x2E, 0x2D, 0x3A, 0x21, 0x10, 0x14};
    for (int c = 0x30; c <= 0x39; ++c) tiles.push_back(c);
    for (int c = 0x41; c <= 0x5A; ++c) tiles.push_back(c);
    for (int c = 0xD0; c <= 0xDA; ++c) tiles.push_back(c);
    // EXPECT rather than ASSERT, so one run names every missing code.
    for (int code : tiles) EXPECT_TRUE(art.tiles.contains(code)) << "tile " << code;
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 32}) {
        EXPECT_TRUE(art.sprites.contains(code)) << "sprite " << code;
    }
}

TEST_F(QuarbleArt, FitsTheLayout) {
    // The fit is judged by each recipe's build succeeding with this art; a failure reports the
    // sheet id and the build's own error.
    for (const SheetRecipe& sheet : findLayout("quarble")->sheets) {
        IndexedImage image;
        std::string error;
        EXPECT_TRUE(sheet.build(art, image, error)) << sheet.id << ": " << error;
    }
}

TEST_F(QuarbleArt, TextUsesPenOneOnly) {
    for (const auto& [code, tile] : art.tiles) {
        // Leaves out the dots at 0x10 and 0x14 and the walls from 0xD0 up, which may use higher
        // pens.
        if (code < 0x21 || code > 0x5A) continue;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) EXPECT_LE(tile.at(x, y), 1) << "tile " << code;
        }
    }
}

TEST_F(QuarbleArt, QuarterSizeKeepsWallsThinAndDotsApart) {
    // A wall must stay one pixel thick in the 2 x 2 result, and the small dot must fill one pixel
    // where the big dot fills four, or the two would look alike.
    EXPECT_EQ(quarter(0xD0), (std::vector<std::string>{"11", ".."}));  // horizontal wall
    EXPECT_EQ(quarter(0xD1), (std::vector<std::string>{"1.", "1."}));  // vertical wall
    EXPECT_EQ(quarter(0xD2), (std::vector<std::string>{"11", "1."}));  // corner top-left
    EXPECT_EQ(quarter(0x10), (std::vector<std::string>{"1.", ".."}));  // small dot
    EXPECT_EQ(quarter(0x14), (std::vector<std::string>{"11", "11"}));  // big dot
}

}  // namespace
}  // namespace zoop::sheetgen
