// The quarter-size rule: thin lines and lone dots survive, a shape's ragged edge
// does not grow it, and the block's most frequent lit pen wins (the higher on a tie).
#include "paint/reduce.h"

#include <gtest/gtest.h>

#include "tests/support/grid_text.h"

namespace zoop::paint {
namespace {

// Shrinks small pictures with reduceQuarter, where each 4 x 4 block becomes one pixel, and
// compares the result as text rows. Pictures go in through gridFromRows and come back through
// rowsOf, with '.' standing for pen 0. The cases come in opposing pairs: a single lit pixel
// survives in an empty picture, yet two are dropped beside a solid block. A change to the rule
// should be checked against both sides.
struct ReduceCase {
    const char* what;
    std::vector<std::string> full;
    std::vector<std::string> reduced;
};

class Reduction : public ::testing::TestWithParam<ReduceCase> {};

// An 8 x 8 picture gives two rows of two. In the tie case the top left block holds four pixels
// each of pens 1 and 2 and becomes 2; with three 2s, one 3 and twelve unlit pixels it is 2 as
// well.
TEST_P(Reduction, KeepsWhatMatters) {
    EXPECT_EQ(rowsOf(reduceQuarter(gridFromRows(GetParam().full))), GetParam().reduced)
        << GetParam().what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Reduction,
    ::testing::Values(
        ReduceCase{"a one-pixel line",
                   {"........", "........", "........", "11111111",
                    "........", "........", "........", "........"},
                   {"11", ".."}},
        ReduceCase{"a one-pixel diagonal",
                   {"1.......", ".1......", "..1.....", "...1....",
                    "....1...", ".....1..", "......1.", ".......1"},
                   {"1.", ".1"}},
        ReduceCase{"a lone dot of one pixel",
                   {"........", "........", "........", "........",
                    "........", "......2.", "........", "........"},
                   {"..", ".2"}},
        ReduceCase{"a centred dot lights the four blocks it touches",
                   {"........", "........", "........", "...11...",
                    "...11...", "........", "........", "........"},
                   {"11", "11"}},
        ReduceCase{"a shape's ragged edge next to it is dropped",
                   {"1111....", "1111....", "11111...", "11111...",
                    "1.......", "........", "........", "........"},
                   {"1.", ".."}},
        ReduceCase{"two pixels are too few beside a solid block",
                   {"11111...", "1111....", "1111....", "1111....",
                    "........", "........", "........", "......11"},
                   {"1.", ".."}},
        ReduceCase{"the most frequent lit pen, not pen 0",
                   {"3.......", ".2......", "..2.....", "...2....",
                    "........", "........", "........", "........"},
                   {"2.", ".."}},
        ReduceCase{"a tie goes to the higher pen",
                   {"1122....", "1122....", "........", "........",
                    "........", "........", "........", "........"},
                   {"2.", ".."}}));
// clang-format on

TEST(Reduction, SpriteSizeBecomesFourByFour) {
    PenGrid full(16, 16, 1);
    // The odd pixel lies in the last block, x and y from 12 to 15, the only one where two pens
    // compete.
    full.set(15, 15, 3);
    const PenGrid reduced = reduceQuarter(full);
    // The size is asserted first, since reading (3, 3) makes sense only in a grid of at least 4 x
    // 4.
    ASSERT_EQ(reduced.width(), 4);
    ASSERT_EQ(reduced.height(), 4);
    EXPECT_EQ(reduced.at(3, 3), 1);  // one detail pixel does not outvote fifteen
}

}  // namespace
}  // namespace zoop::paint
