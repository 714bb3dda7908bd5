// Generated pictures for codes that have no art, so that a wrong code shows as
// something recognisable instead of a blank. The pictures are built from solid
// 4 x 4 blocks, so reduction keeps them exactly, and they differ for codes 0 to 255:
//   - 8 x 8 (tiles): the four quarter pixels carry the pen pairs of (code XOR 0x20),
//     lowest bits top-left; code 0x20, a space in the usual character sets, is the
//     one all-black pattern.
//   - 16 x 16 and larger (sprites): a frame in pen 1 with its top-left corner open,
//     so the flips can be told apart, around four pixels carrying the code's pen
//     pairs (lowest bits top-left).
#pragma once

#include "paint/pen_grid.h"

namespace zoop::paint {

// width and height are multiples of 4; pens uses pens 0 to 3.
PenGrid generatedPattern(int code, int width, int height);

}  // namespace zoop::paint
