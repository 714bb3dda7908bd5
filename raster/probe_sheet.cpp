#include "raster/probe_sheet.h"

namespace zoop {

namespace {

constexpr int kProbeIdBase = 100;
constexpr uint32_t kXMask = 0x7FF;  // bits 10..20
constexpr uint32_t kYMask = 0x3FF;  // bits 0..9

}  // namespace

Surface makeProbeSheet(int bitmapId, int width, int height) {
    Surface sheet(width, height);
    if (bitmapId == kMaskSheetBitmapId) return sheet;
    const uint32_t id = static_cast<uint32_t>(bitmapId - kProbeIdBase) << 21;
    for (int y = 0; y < sheet.height(); ++y) {
        uint32_t* row = sheet.row(y);
        for (int x = 0; x < sheet.width(); ++x) {
            row[x] = id | (static_cast<uint32_t>(x + 1) << 10) | static_cast<uint32_t>(y + 1);
        }
    }
    return sheet;
}

bool decodeProbePixel(uint32_t colour, int bitmapId, int& x, int& y) {
    if (bitmapId == kMaskSheetBitmapId) return false;
    if ((colour >> 21) != static_cast<uint32_t>(bitmapId - kProbeIdBase)) return false;
    const int px = static_cast<int>((colour >> 10) & kXMask);
    const int py = static_cast<int>(colour & kYMask);
    if (px == 0 || py == 0) return false;
    x = px - 1;
    y = py - 1;
    return true;
}

}  // namespace zoop
