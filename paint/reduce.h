// Reduction of a full-size picture to a quarter of its size: every 4 x 4 block of
// pens becomes one pen.
//
//   - A block with at least kSolidBlockPixels lit pixels (pen not 0) takes its most
//     frequent lit pen; on a tie the higher pen wins, so a detail pen (eyes, a
//     highlight) beats the body pen it is drawn over.
//   - A block with one or two lit pixels takes its most frequent lit pen only when
//     none of its eight neighbouring blocks qualifies by the first rule: a lone dot
//     stays visible, while the ragged edge of a shape does not fatten the shape.
//   - Any other block is pen 0.
//
// A one-pixel line that crosses a block lights four of its pixels, so thin lines
// always survive.
#pragma once

#include <string_view>

#include "paint/pen_grid.h"

namespace zoop::paint {

inline constexpr int kReductionFactor = 4;
inline constexpr int kSolidBlockPixels = 3;

// The grid's width and height must be multiples of 4.
PenGrid reduceQuarter(const PenGrid& full);

// The rule above in words, for the tool's help.
extern const std::string_view kReductionRuleText;

}  // namespace zoop::paint
