// The five-pixel font strip, bitmap 101: 140 x 5, the glyph table's lit pixels in the
// program's own colour on black, each program's strip at its own depth. The colours
// and the depth come from the program's table (its fontStrip, a FontStripStyle).
//
//     const IndexedImage strip =
//         makeFontStrip(programStyle(quarbleProgram.programName, quarbleProgram.fontStrip));
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "paint/bmp_writer.h"
#include "paint/indexed_image.h"

namespace zoop::paint {

inline constexpr int kFontStripBitmapId = 101;

// The font strip (bitmap 101) as the program carries it, painted by sheetgen: the
// glyphs' lit colours as 0xRRGGBB (several colours alternate pixel by pixel) and the
// bitmap file's format.
struct FontStripStyle {
    std::span<const uint32_t> litColours;
    int bitsPerPixel = 4;           // 4, 8 or 24
    bool runLengthEncoded = false;  // at 4 and 8 bits per pixel only
};

struct ProgramStyle {
    std::string_view name;        // "Zoop Quarble"
    std::vector<Rgb> litColours;  // one colour, or several mixed pixel by pixel
    BmpFormat fontFormat;
};

// The style of a program's font strip, from its name and its table's fontStrip.
ProgramStyle programStyle(std::string_view programName, const FontStripStyle& fontStrip);

IndexedImage makeFontStrip(const ProgramStyle& style);

}  // namespace zoop::paint
