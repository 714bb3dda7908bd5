// Zoop Trovel as the rest of the project sees it: one row of the board table.
#pragma once

#include "boards/board_descriptor.h"
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_program.h"

namespace zoop {

// Embedded by the build (sheetgen embed, cmake/ZoopResources.cmake).
const ResourceTable& trovelResources();

namespace paint {
std::span<const SheetRecipe> trovelSheetRecipes();  // trovel_sheet_layout.cpp
}  // namespace paint

inline constexpr BoardDescriptor trovelDescriptor{
    .name = "trovel",
    .program = &trovelProgram,
    .roms = TrovelBoard::kRomTable,
    .resources = trovelResources,
    .makeBoard = makeBoard<TrovelBoard>,
    .prepareSheets = sheetPreparation<TrovelBoard>(),
    .sheetRecipes = paint::trovelSheetRecipes,
};

}  // namespace zoop
