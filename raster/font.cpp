#include "raster/font.h"

#include "raster/glyphs.h"

namespace zoop {

namespace {

// Each glyph's block is its lit columns plus one black separator column.
int blockWidth(int index) { return glyphTable[static_cast<std::size_t>(index)].width + 1; }

}  // namespace

int textWidth(std::string_view text) {
    int width = 0;
    for (char c : text) {
        const int index = glyphIndex(c);
        if (index >= 0) width += blockWidth(index);
    }
    return text.empty() ? 0 : width - 1;
}

void drawText(Surface& dst, const Surface& fontStrip, int x, int y, std::string_view text) {
    for (char c : text) {
        const int index = glyphIndex(c);
        if (index < 0) continue;
        blit(dst, x, y, blockWidth(index), kGlyphHeight, fontStrip, glyphStartX(index), 0,
             RasterOp::srcInvert);
        x += blockWidth(index);
    }
}

void drawCentred(Surface& dst, const Surface& fontStrip, int windowWidth, int y,
                 std::string_view text) {
    drawText(dst, fontStrip, (windowWidth - textWidth(text)) / 2, y, text);
}

}  // namespace zoop
