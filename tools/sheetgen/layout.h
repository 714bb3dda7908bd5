// Sheet layouts: for each board, the bitmaps it carries besides the font strip, with
// their size, depth and the way each is painted from the board's art.
//
// A board's layout is `Layout <name>Layout()` in boards/<name>/<name>_sheet_layout.cpp,
// named after the board; the build compiles it into sheetgen for every board of
// boards/boards.list and lists it in listedLayouts() (generated from
// tools/sheetgen/listed_layouts.cpp.in).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sheetgen/art.h"
#include "tools/sheetgen/bmp_writer.h"
#include "tools/sheetgen/indexed_image.h"

namespace zoop::sheetgen {

struct SheetRecipe {
    int id;
    int width;
    int height;
    BmpFormat format;
    std::string_view contents;  // for messages and the help
    bool (*build)(const ArtSet& art, IndexedImage& sheet, std::string& error);
};

struct Layout {
    std::string_view name;
    std::vector<SheetRecipe> sheets;
};

const Layout* findLayout(std::string_view name);
std::vector<const Layout*> allLayouts();

// Every listed board's layout, in list order (generated).
std::vector<Layout> listedLayouts();

}  // namespace zoop::sheetgen
