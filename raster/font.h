// The five-pixel font: text drawn from the font strip (bitmap 101) with the
// exclusive-or transfer, so drawing the same text twice at one place removes it.
//
//     drawCentred(display.presentSurface, display.fontSurface, 56, 2, "FROM KALVERT");
#pragma once

#include <string_view>

#include "raster/surface.h"

namespace zoop {

// Drawn width in pixels: glyph widths plus one separator column each, minus the
// trailing one. The empty text measures 0; a non-empty text with no glyph -1.
int textWidth(std::string_view text);
// Draws text with its top-left corner at (x, y); characters without a glyph take no room.
void drawText(Surface& dst, const Surface& fontStrip, int x, int y, std::string_view text);
// Draws text at x = (windowWidth - textWidth) / 2, truncating toward zero.
void drawCentred(Surface& dst, const Surface& fontStrip, int windowWidth, int y,
                 std::string_view text);

}  // namespace zoop
