#include "raster/surface.h"

#include <algorithm>

namespace zoop {

Surface::Surface(int width, int height)
    : surfaceWidth(std::max(width, 0)),
      surfaceHeight(std::max(height, 0)),
      pixels(static_cast<std::size_t>(surfaceWidth) * static_cast<std::size_t>(surfaceHeight), 0) {}

uint32_t Surface::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surfaceWidth || y >= surfaceHeight) return 0;
    return row(y)[x];
}

void Surface::setPixel(int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= surfaceWidth || y >= surfaceHeight) return;
    row(y)[x] = colour;
}

void Surface::fill(uint32_t colour) { std::fill(pixels.begin(), pixels.end(), colour); }

namespace {

// One axis of a transfer, clipped so that [dst, dst + len) lies in [0, dstSize) and
// [src, src + len) in [0, srcSize). Wide arithmetic keeps huge arguments from overflowing.
struct Span {
    int dst;
    int src;
    int len;
};

Span clipSpan(long long dst, long long src, long long len, long long dstSize, long long srcSize) {
    if (dst < 0) {
        src -= dst;
        len += dst;
        dst = 0;
    }
    if (src < 0) {
        dst -= src;
        len += src;
        src = 0;
    }
    len = std::min({len, dstSize - dst, srcSize - src});
    if (len <= 0) return {0, 0, 0};
    return {static_cast<int>(dst), static_cast<int>(src), static_cast<int>(len)};
}

template <typename Combine>
void combineRows(Surface& dst, const Span& xs, const Span& ys, const uint32_t* srcBase,
                 std::size_t srcStride, Combine combine) {
    for (int row = 0; row < ys.len; ++row) {
        uint32_t* d = dst.row(ys.dst + row) + xs.dst;
        const uint32_t* s = srcBase + static_cast<std::size_t>(row) * srcStride;
        for (int i = 0; i < xs.len; ++i) d[i] = combine(d[i], s[i]);
    }
}

}  // namespace

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
    const Span xs = clipSpan(dx, sx, w, dst.width(), src.width());
    const Span ys = clipSpan(dy, sy, h, dst.height(), src.height());
    if (xs.len == 0 || ys.len == 0) return;

    // A transfer within one surface reads the source block as it was before the copy,
    // however the two blocks overlap.
    std::vector<uint32_t> copy;
    const uint32_t* srcBase = src.row(ys.src) + xs.src;
    std::size_t srcStride = static_cast<std::size_t>(src.width());
    if (&src == &dst) {
        copy.resize(static_cast<std::size_t>(xs.len) * static_cast<std::size_t>(ys.len));
        for (int row = 0; row < ys.len; ++row) {
            const uint32_t* s = src.row(ys.src + row) + xs.src;
            std::copy(s, s + xs.len, copy.begin() + static_cast<std::ptrdiff_t>(row) * xs.len);
        }
        srcBase = copy.data();
        srcStride = static_cast<std::size_t>(xs.len);
    }

    switch (op) {
    case RasterOp::srcCopy:
        combineRows(dst, xs, ys, srcBase, srcStride, [](uint32_t, uint32_t s) { return s; });
        break;
    case RasterOp::srcInvert:
        combineRows(dst, xs, ys, srcBase, srcStride, [](uint32_t d, uint32_t s) { return d ^ s; });
        break;
    case RasterOp::srcPaint:
        combineRows(dst, xs, ys, srcBase, srcStride, [](uint32_t d, uint32_t s) { return d | s; });
        break;
    case RasterOp::srcAnd:
        combineRows(dst, xs, ys, srcBase, srcStride, [](uint32_t d, uint32_t s) { return d & s; });
        break;
    }
}

bool copyBlockChanged(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
                      int sy) {
    const Span xs = clipSpan(dx, sx, w, dst.width(), src.width());
    const Span ys = clipSpan(dy, sy, h, dst.height(), src.height());
    bool changed = false;
    for (int row = 0; row < ys.len; ++row) {
        uint32_t* d = dst.row(ys.dst + row) + xs.dst;
        const uint32_t* s = src.row(ys.src + row) + xs.src;
        for (int i = 0; i < xs.len; ++i) {
            changed |= d[i] != s[i];
            d[i] = s[i];
        }
    }
    return changed;
}

}  // namespace zoop
