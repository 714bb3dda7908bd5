// The standard probe sheet: each pixel's colour encodes its own position, so a frame
// drawn from probe sheets tells exactly which sheet pixel landed where.
// In the sheet of bitmap id B, pixel (x, y) is ((B - 100) << 21) | ((x + 1) << 10) | (y + 1);
// a mask sheet (bitmap 106) is all black. No other probe pixel is black.
#pragma once

#include "raster/surface.h"

namespace zoop {

inline constexpr int kMaskSheetBitmapId = 106;

Surface makeProbeSheet(int bitmapId, int width, int height);

// The sheet pixel that a probe colour came from, for tests: true when colour is a
// probe pixel of bitmapId.
bool decodeProbePixel(uint32_t colour, int bitmapId, int& x, int& y);

}  // namespace zoop
