/*
 * Shrinks a picture by counting each 4 x 4 block first and choosing its pen second. countBlock
 * gives a block's number of lit pixels and its leading pen; reduceQuarter keeps these in a table,
 * then decides each block from its own count and, for faint blocks, its neighbours' counts.
 * kReductionRuleText puts the same rule in words, so a change to one needs a change to the other.
 */
#include "paint/reduce.h"

#include <array>

namespace zoop::paint {

const std::string_view kReductionRuleText =
    "Reduction to a quarter: each 4 x 4 block of pens becomes one pixel.\n"
    "  - 3 or more lit pixels (pen not 0): the block's most frequent lit pen;\n"
    "    on a tie the higher pen wins.\n"
    "  - 1 or 2 lit pixels: the most frequent lit pen only if none of the eight\n"
    "    neighbouring blocks has 3 or more lit pixels (a lone dot stays, the\n"
    "    ragged edge of a shape does not thicken it); otherwise pen 0.\n"
    "  - no lit pixel: pen 0.\n"
    "  A one-pixel line crossing a block lights 4 of its pixels, so thin lines stay.\n";

namespace {

struct BlockCount {
    int lit = 0;
    uint8_t mainPen = 0;
};

BlockCount countBlock(const PenGrid& full, int bx, int by) {
    std::array<int, 256> counts{};
    BlockCount result;
    for (int y = 0; y < kReductionFactor; ++y) {
        for (int x = 0; x < kReductionFactor; ++x) {
            const uint8_t pen = full.at(bx * kReductionFactor + x, by * kReductionFactor + y);
            if (pen == 0) continue;
            ++counts[pen];
            ++result.lit;
        }
    }
    int best = 0;
    for (int pen = 1; pen < 256; ++pen) {
        // Pens are tried in rising order, so >= lets the higher pen win a tie: two pixels each of
        // pens 1 and 3 give 3. The test for more than 0 keeps absent pens out while best is still
        // 0.
        if (counts[pen] > 0 && counts[pen] >= best) {
            best = counts[pen];
            result.mainPen = static_cast<uint8_t>(pen);
        }
    }
    return result;
}

}  // namespace

PenGrid reduceQuarter(const PenGrid& full) {
    const int w = full.width() / kReductionFactor;
    const int h = full.height() / kReductionFactor;
    // All counts must exist before any block is decided, because a block also looks at neighbours
    // to its right and below.
    std::vector<BlockCount> blocks(static_cast<size_t>(w) * static_cast<size_t>(h));
    auto block = [&](int x, int y) -> BlockCount& {
        return blocks[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) block(bx, by) = countBlock(full, bx, by);
    }
    // The range tests come first so that block is not called with a place outside the table;
    // beyond the edge counts as not solid.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && block(x, y).lit >= kSolidBlockPixels;
    };

    PenGrid reduced(w, h);
    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) {
            const BlockCount& here = block(bx, by);
            if (here.lit == 0) continue;
            bool keep = here.lit >= kSolidBlockPixels;
            if (!keep) {
                keep = true;
                // The break leaves only the inner loop; keep in the outer condition ends the
                // search.
                for (int dy = -1; dy <= 1 && keep; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx != 0 || dy != 0) && solid(bx + dx, by + dy)) {
                            keep = false;
                            break;
                        }
                    }
                }
            }
            if (keep) reduced.set(bx, by, here.mainPen);
        }
    }
    return reduced;
}

}  // namespace zoop::paint
