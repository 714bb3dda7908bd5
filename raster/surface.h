// Surface — a pixel buffer every picture is drawn on (the raster layer).
//
// Pixels are 32-bit 0x00RRGGBB, addressed from the top-left corner, x to the right,
// y downward. A new surface is black. blit() combines a source block with the
// destination bit by bit with one of four raster operations:
//
//     blit(background, 2 * x, 2 * y, 2, 2, tileSheet, 2 * code, 2 * colour, RasterOp::srcCopy);
//
// The destination block is clipped at the destination's edges, and a source block
// that lies partly outside its source surface copies only the part inside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zoop {

enum class RasterOp {
    srcCopy,    // S
    srcInvert,  // D XOR S
    srcPaint,   // D OR S
    srcAnd,     // D AND S
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height);

    int width() const { return surfaceWidth; }
    int height() const { return surfaceHeight; }
    bool empty() const { return pixels.empty(); }

    // Outside the surface getPixel returns 0 and setPixel does nothing.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t colour);

    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * surfaceWidth; }
    const uint32_t* row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * surfaceWidth;
    }
    const std::vector<uint32_t>& data() const { return pixels; }

    void fill(uint32_t colour);

    bool operator==(const Surface&) const = default;

private:
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    std::vector<uint32_t> pixels;
};

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op);
// blit() with RasterOp::srcCopy between two different surfaces, clipped the same way;
// true when it changed a pixel of dst.
bool copyBlockChanged(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
                      int sy);

}  // namespace zoop
