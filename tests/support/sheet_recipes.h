// The recipe of one sheet in a board's sheetgen layout, found by its sheet id.
//
//     const SheetRecipe& tiles = sheetRecipe("quarble", quarble::kTileSheetId);
#pragma once

#include <stdexcept>
#include <string>

#include "tools/sheetgen/layout.h"

namespace zoop::testing {

inline const sheetgen::SheetRecipe& sheetRecipe(const char* layoutName, int id) {
    const sheetgen::Layout* layout = sheetgen::findLayout(layoutName);
    if (layout == nullptr) throw std::logic_error(std::string("no layout ") + layoutName);
    for (const sheetgen::SheetRecipe& recipe : layout->sheets) {
        if (recipe.id == id) return recipe;
    }
    throw std::logic_error(std::string("no sheet ") + std::to_string(id) + " in " + layoutName);
}

}  // namespace zoop::testing
