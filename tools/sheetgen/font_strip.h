// The five-pixel font strip, bitmap 101: 140 x 5, the glyph table's lit pixels in the
// program's own colour on black, each program's strip at its own depth.
#pragma once

#include <string_view>
#include <vector>

#include "tools/sheetgen/bmp_writer.h"
#include "tools/sheetgen/indexed_image.h"

namespace zoop::sheetgen {

inline constexpr int kFontStripBitmapId = 101;

struct ProgramStyle {
    std::string_view name;      // "Zoop Quarble"
    std::vector<Rgb> litColours;  // one colour, or several mixed pixel by pixel
    BmpFormat fontFormat;
};

const ProgramStyle* findProgram(std::string_view name);
const std::vector<ProgramStyle>& allPrograms();

IndexedImage makeFontStrip(const ProgramStyle& style);

}  // namespace zoop::sheetgen
