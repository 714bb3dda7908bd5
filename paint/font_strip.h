// The five-pixel font strip, bitmap 101: 140 x 5, the glyph table's lit pixels in the
// program's own colour on black, each program's strip at its own depth. The colours
// and the depth come from the program's table (FontStripStyle, boards/program_table.h).
//
//     const IndexedImage strip = makeFontStrip(programStyle(quarbleProgram));
#pragma once

#include <string_view>
#include <vector>

#include "paint/bmp_writer.h"
#include "paint/indexed_image.h"
#include "boards/program_table.h"

namespace zoop::paint {

inline constexpr int kFontStripBitmapId = 101;

struct ProgramStyle {
    std::string_view name;        // "Zoop Quarble"
    std::vector<Rgb> litColours;  // one colour, or several mixed pixel by pixel
    BmpFormat fontFormat;
};

// The style a program table gives its font strip.
ProgramStyle programStyle(const ProgramTable& program);

IndexedImage makeFontStrip(const ProgramStyle& style);

}  // namespace zoop::paint
