// Checks of frames drawn from probe sheets (raster/probe_sheet.h), where every pixel
// names the sheet pixel it came from, so one check covers a whole cell mapping.
//
//     expectProbeBlock(present, 54, 4, 2, 2, quarble::kTileSheetId, quarble::tileCell(0x5A, 7));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "boards/common/sheet_cell.h"
#include "raster/probe_sheet.h"
#include "raster/surface.h"

namespace zoop::testing {

// Expects the w x h block of surface at (x, y) to be the block of sheet sheetId whose
// top-left corner is cell, clipped to the surface (and to its first visibleWidth columns
// where the window shows fewer than the surface holds).
inline void expectProbeBlock(const Surface& surface, int x, int y, int w, int h, int sheetId,
                             SheetCell cell, int visibleWidth = std::numeric_limits<int>::max()) {
    const int right = std::min(surface.width(), visibleWidth);
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            if (x + dx < 0 || x + dx >= right || y + dy < 0 || y + dy >= surface.height()) continue;
            int px = -1, py = -1;
            const uint32_t colour = surface.getPixel(x + dx, y + dy);
            ASSERT_TRUE(decodeProbePixel(colour, sheetId, px, py))
                << "pixel (" << x + dx << ", " << y + dy << ") = 0x" << std::hex << colour;
            EXPECT_EQ(px, cell.x + dx) << "pixel (" << x + dx << ", " << y + dy << ")";
            EXPECT_EQ(py, cell.y + dy) << "pixel (" << x + dx << ", " << y + dy << ")";
        }
    }
}

// How many pixels of the surface (of its first visibleWidth columns) are not black.
inline int litPixels(const Surface& surface, int visibleWidth = std::numeric_limits<int>::max()) {
    const int right = std::min(surface.width(), visibleWidth);
    int lit = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < right; ++x) lit += surface.getPixel(x, y) != 0;
    }
    return lit;
}

}  // namespace zoop::testing
