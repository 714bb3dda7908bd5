// Pixel surfaces and block transfers.
#include <gtest/gtest.h>

#include <algorithm>

#include "raster/probe_sheet.h"
#include "raster/surface.h"

namespace zoop {
namespace {

TEST(Surface, StartsBlackAndKeepsExactlyWhatIsWritten) {
    Surface s(5, 3);
    EXPECT_TRUE(std::all_of(s.data().begin(), s.data().end(), [](uint32_t p) { return p == 0; }));
    for (uint32_t colour : {0x00ABCDEFu, 0xFFFFFFFFu, 0x00000001u, 0x80000000u}) {
        s.setPixel(4, 2, colour);
        EXPECT_EQ(s.getPixel(4, 2), colour);
    }
    // Outside the surface reads give 0 and writes change nothing.
    const Surface before = s;
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 3}}) {
        EXPECT_EQ(s.getPixel(x, y), 0u);
        s.setPixel(x, y, 0x123456);
    }
    EXPECT_EQ(s, before);
}

TEST(Blit, EachOperationCombinesSourceWithDestinationBitwise) {
    struct Case {
        uint32_t d, s, copy, invert, paint, andOp;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000},
        {0x123456, 0x0F0F0F, 0x0F0F0F, 0x1D3B59, 0x1F3F5F, 0x020406},
        {0xFFFFFF, 0x00FF00, 0x00FF00, 0xFF00FF, 0xFFFFFF, 0x00FF00},
        {0xA5A5A5, 0x5A5A5A, 0x5A5A5A, 0xFFFFFF, 0xFFFFFF, 0x000000},
    };
    constexpr int n = std::size(cases);
    const struct {
        RasterOp op;
        uint32_t Case::*result;
    } ops[] = {{RasterOp::srcCopy, &Case::copy},
               {RasterOp::srcInvert, &Case::invert},
               {RasterOp::srcPaint, &Case::paint},
               {RasterOp::srcAnd, &Case::andOp}};
    for (const auto& op : ops) {
        // Destination pixel pairs in row 1 from x = 1; the frame around them stays.
        Surface dst(n + 2, 3);
        dst.fill(0x777777);
        Surface src(n, 1);
        for (int i = 0; i < n; ++i) {
            dst.setPixel(1 + i, 1, cases[i].d);
            src.setPixel(i, 0, cases[i].s);
        }
        blit(dst, 1, 1, n, 1, src, 0, 0, op.op);
        for (int y = 0; y < dst.height(); ++y) {
            for (int x = 0; x < dst.width(); ++x) {
                const bool inside = y == 1 && x >= 1 && x <= n;
                EXPECT_EQ(dst.getPixel(x, y), inside ? cases[x - 1].*op.result : 0x777777u)
                    << "op " << static_cast<int>(op.op) << " at " << x << "," << y;
            }
        }
    }
}

TEST(Blit, ClipsAtTheEdgesOfBothSurfaces) {
    // Source pixels are all distinct and never the destination's fill, so every
    // destination pixel shows whether, and from where, it was written.
    const Surface src = makeProbeSheet(102, 4, 3);
    struct Case {
        const char* what;
        int dx, dy, w, h, sx, sy;
    };
    const Case cases[] = {
        {"inside", 1, 1, 3, 2, 1, 1},
        {"destination left", -2, 1, 4, 2, 0, 0},
        {"destination right", 3, 0, 4, 3, 0, 0},
        {"destination top", 1, -2, 3, 3, 0, 0},
        {"destination bottom", 0, 3, 4, 3, 0, 0},
        {"source left", 1, 1, 3, 2, -2, 0},
        {"source right", 0, 0, 4, 3, 2, 0},
        {"source top", 1, 0, 2, 3, 0, -2},
        {"source bottom", 0, 0, 4, 3, 0, 1},
        {"both, opposite corners", -1, 2, 5, 5, -1, -2},
        {"wholly outside the source", 0, 0, 4, 3, 4, 0},
        {"wholly outside the destination", -4, 0, 4, 3, 0, 0},
        {"huge block", 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0},
        {"empty block", 0, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface dst(5, 4);
        dst.fill(0x777777);
        blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::srcCopy);
        // The copy that tells whether it changed anything clips the same way.
        Surface untouched(5, 4);
        untouched.fill(0x777777);
        Surface told = untouched;
        const bool changed = copyBlockChanged(told, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
        EXPECT_EQ(told, dst);
        EXPECT_EQ(changed, told != untouched);
        for (int y = 0; y < dst.height(); ++y) {
            for (int x = 0; x < dst.width(); ++x) {
                const long long bx = static_cast<long long>(x) - c.dx;
                const long long by = static_cast<long long>(y) - c.dy;
                const int fx = x - c.dx + c.sx;
                const int fy = y - c.dy + c.sy;
                const bool written = bx >= 0 && by >= 0 && bx < c.w && by < c.h && fx >= 0 &&
                                     fy >= 0 && fx < src.width() && fy < src.height();
                EXPECT_EQ(dst.getPixel(x, y), written ? src.getPixel(fx, fy) : 0x777777u)
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(Blit, ACopyTellsWhetherItChangedAPixel) {
    const Surface src = makeProbeSheet(102, 4, 3);
    Surface dst(4, 3);
    EXPECT_TRUE(copyBlockChanged(dst, 0, 0, 2, 2, src, 1, 1));
    EXPECT_FALSE(copyBlockChanged(dst, 0, 0, 2, 2, src, 1, 1));  // the same block again
    EXPECT_FALSE(copyBlockChanged(dst, 1, 1, 1, 1, src, 2, 2));  // a pixel already there
    dst.setPixel(1, 0, 0);
    EXPECT_TRUE(copyBlockChanged(dst, 0, 0, 2, 2, src, 1, 1));  // one pixel of four differs
    EXPECT_EQ(dst.getPixel(1, 0), src.getPixel(2, 1));
}

TEST(Blit, WithinOneSurfaceReadsTheBlockAsItWasBefore) {
    Surface s = makeProbeSheet(103, 5, 1);
    const Surface before = s;
    blit(s, 1, 0, 4, 1, s, 0, 0, RasterOp::srcCopy);
    EXPECT_EQ(s.getPixel(0, 0), before.getPixel(0, 0));
    for (int x = 1; x < 5; ++x) EXPECT_EQ(s.getPixel(x, 0), before.getPixel(x - 1, 0));
}

}  // namespace
}  // namespace zoop
