// Sheet layouts: for each board, the bitmaps it carries besides the font strip, with
// their size, depth and the way each is painted from the board's art.
//
// A board adds its layout in its own source (quarble_layout.cpp ...) and one line
// in layout.cpp's table.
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

Layout quarbleLayout();
Layout trovelLayout();

}  // namespace zoop::sheetgen
