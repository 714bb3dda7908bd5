/*
 * Builds a picture from a code's low eight bits, as solid blocks that each become one pixel after
 * reduction. Small grids are filled with the code's pen pairs; larger ones get a frame with the
 * four pairs in the middle.
 */
#include "paint/pattern.h"

#include "paint/reduce.h"

namespace zoop::paint {

namespace {

void fillBlock(PenGrid& grid, int bx, int by, uint8_t pen) {
    for (int y = 0; y < kReductionFactor; ++y) {
        for (int x = 0; x < kReductionFactor; ++x) {
            grid.set(bx * kReductionFactor + x, by * kReductionFactor + y, pen);
        }
    }
}

// Pair 0 is the lowest two bits: 0xE4 gives pens 0, 1, 2, 3 for pairs 0 to 3.
uint8_t penPair(unsigned bits, int pair) { return static_cast<uint8_t>((bits >> (2 * pair)) & 3); }

}  // namespace

PenGrid generatedPattern(int code, int width, int height) {
    PenGrid grid(width, height);
    const int w = width / kReductionFactor;
    const int h = height / kReductionFactor;
    const unsigned bits = static_cast<unsigned>(code) & 0xFF;

    if (w < 4 || h < 4) {
        const unsigned tileBits = bits ^ 0x20;
        for (int by = 0; by < h; ++by) {
            for (int bx = 0; bx < w; ++bx) {
                fillBlock(grid, bx, by, penPair(tileBits, (by * w + bx) % 4));
            }
        }
        return grid;
    }

    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) {
            const bool edge = bx == 0 || by == 0 || bx == w - 1 || by == h - 1;
            if (edge) {
                fillBlock(grid, bx, by, (bx == 0 && by == 0) ? 0 : 1);
            }
        }
    }
    // For 16 x 16, w is 4 and cx is 1, so the pairs fill blocks 1 and 2 each way, inside the
    // frame.
    const int cx = w / 2 - 1;
    const int cy = h / 2 - 1;
    for (int i = 0; i < 4; ++i) fillBlock(grid, cx + i % 2, cy + i / 2, penPair(bits, i));
    return grid;
}

}  // namespace zoop::paint
