// The glyph table of the five-pixel font: 38 glyphs (A-Z, 0-9, space, full stop),
// each 5 rows high, drawn side by side in the 140 x 5 font strip with one black
// column after each. Used at run time by the font and at build time by sheetgen,
// which paints the strip from these rows.
#pragma once

#include <array>
#include <string_view>

namespace zoop {

inline constexpr int kGlyphCount = 38;
inline constexpr int kGlyphHeight = 5;
inline constexpr int kFontStripWidth = 140;
inline constexpr int kFontStripHeight = kGlyphHeight;

struct Glyph {
    char character;
    int width;                                        // lit columns, without the separator
    std::array<std::string_view, kGlyphHeight> rows;  // '#' lit, '.' black, top row first
};

extern const std::array<Glyph, kGlyphCount> glyphTable;

// 'A'..'Z' -> 0..25, '0'..'9' -> 26..35, ' ' -> 36, '.' -> 37, anything else -> -1.
constexpr int glyphIndex(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return c - 22;
    if (c == ' ') return 36;
    if (c == '.') return 37;
    return -1;
}

// Left edge of glyph i's block in the strip.
int glyphStartX(int index);

}  // namespace zoop
