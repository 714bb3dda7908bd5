// The five-pixel font strip, bitmap 101: 140 x 5, the glyph table's lit pixels in the
// program's own colour on black, each program's strip at its own depth. The colours
// and the depth come from the program tables of the listed boards.
#pragma once

#include <string_view>
#include <vector>

#include "shell/programs.h"
#include "tools/sheetgen/bmp_writer.h"
#include "tools/sheetgen/indexed_image.h"

namespace zoop::sheetgen {

inline constexpr int kFontStripBitmapId = 101;

struct ProgramStyle {
    std::string_view name;        // "Zoop Quarble"
    std::vector<Rgb> litColours;  // one colour, or several mixed pixel by pixel
    BmpFormat fontFormat;
};

// The style a program table gives its font strip.
ProgramStyle programStyle(const ProgramTable& program);

// The listed boards' programs, in list order; found by program name ("Zoop Quarble")
// or by board ("quarble").
const std::vector<ProgramStyle>& allPrograms();
const ProgramStyle* findProgram(std::string_view name);
const ProgramStyle* findBoardProgram(std::string_view board);

IndexedImage makeFontStrip(const ProgramStyle& style);

}  // namespace zoop::sheetgen
