// Checks of frames drawn from probe sheets (shell/probe_sheet.h), where every pixel
// names the sheet pixel it came from, so one check covers a whole cell mapping.
//
//     expectProbeBlock(present, 54, 4, 2, 2, quarble::kTileSheetId, quarble::tileCell(0x5A, 7));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "shell/display.h"
#include "shell/probe_sheet.h"
#include "shell/surface.h"

namespace zoop::testing {

// Expects the w x h block of surface at (x, y) to be the block of sheet sheetId whose
// top-left corner is cell, clipped to the surface.
inline void expectProbeBlock(const Surface& surface, int x, int y, int w, int h, int sheetId,
                             SheetCell cell) {
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            if (x + dx < 0 || x + dx >= surface.width() || y + dy < 0 || y + dy >= surface.height())
                continue;
            int px = -1, py = -1;
            const uint32_t colour = surface.getPixel(x + dx, y + dy);
            ASSERT_TRUE(decodeProbePixel(colour, sheetId, px, py))
                << "pixel (" << x + dx << ", " << y + dy << ") = 0x" << std::hex << colour;
            EXPECT_EQ(px, cell.x + dx) << "pixel (" << x + dx << ", " << y + dy << ")";
            EXPECT_EQ(py, cell.y + dy) << "pixel (" << x + dx << ", " << y + dy << ")";
        }
    }
}

// How many pixels of the surface are not black.
inline int litPixels(const Surface& surface) {
    int lit = 0;
    for (uint32_t pixel : surface.data()) lit += pixel != 0;
    return lit;
}

}  // namespace zoop::testing
