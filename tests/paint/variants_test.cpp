// Mirror images, and the generated patterns that stand in for codes without art.
// (Each board's sheets are tested in tests/boards/<name>/sheet_layout_test.cpp.)
#include <gtest/gtest.h>

#include <set>

#include "paint/pattern.h"
#include "paint/pen_grid.h"
#include "paint/reduce.h"
#include "tests/support/grid_text.h"

namespace zoop::paint {
namespace {

TEST(Variants, FlipBitsMirrorAsSeenInTheWindow) {
    const PenGrid picture = gridFromRows({"12.", "...", "..3"});
    struct Case {
        int flipBits;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{0, {"12.", "...", "..3"}},     // as drawn
                          Case{1, {"..3", "...", "12."}},     // top to bottom
                          Case{2, {".21", "...", "3.."}},     // left to right
                          Case{3, {"3..", "...", ".21"}}}) {  // both: half a turn
        EXPECT_EQ(rowsOf(flipped(picture, c.flipBits)), c.expected) << "flip bits " << c.flipBits;
    }
    EXPECT_EQ(turnedHalf(picture), flipped(picture, 3));
}

TEST(GeneratedPatterns, DistinctAtQuarterSizeForEveryCode) {
    for (int size : {8, 16}) {
        std::set<std::vector<std::string>> seen;
        for (int code = 0; code < 256; ++code) {
            const PenGrid reduced = reduceQuarter(generatedPattern(code, size, size));
            EXPECT_TRUE(seen.insert(rowsOf(reduced)).second) << "size " << size << " code " << code;
            const bool blank = reduced == PenGrid(size / 4, size / 4);
            EXPECT_EQ(blank, size == 8 && code == 0x20) << "size " << size << " code " << code;
        }
    }
}

TEST(GeneratedPatterns, SpritePatternShowsItsFlips) {
    const PenGrid pattern = generatedPattern(0x2A, 16, 16);
    std::set<std::vector<std::string>> forms;
    for (int f = 0; f < 4; ++f) forms.insert(rowsOf(reduceQuarter(flipped(pattern, f))));
    EXPECT_EQ(forms.size(), 4u);
}

}  // namespace
}  // namespace zoop::paint
