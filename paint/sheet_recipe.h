// A sheet recipe: one bitmap a board carries besides the font strip, with its size,
// its depth and the way it is painted from the board's art. A board lists its recipes
// in its descriptor (boards/<name>/<name>_descriptor.h); sheetgen paints them at build
// time, the sheet-layout tests paint them in memory.
//
//     for (const SheetRecipe& recipe : quarbleSheets()) recipe.build(art, sheet, error);
#pragma once

#include <string>
#include <string_view>

#include "paint/art.h"
#include "paint/bmp_writer.h"
#include "paint/indexed_image.h"

namespace zoop::paint {

struct SheetRecipe {
    int id;
    int width;
    int height;
    BmpFormat format;
    std::string_view contents;  // for messages and the help
    bool (*build)(const ArtSet& art, IndexedImage& sheet, std::string& error);
};

}  // namespace zoop::paint
