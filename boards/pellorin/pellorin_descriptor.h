// Zoop Pellorin as the rest of the project sees it: one row of the board table.
#pragma once

#include "boards/board_descriptor.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_program.h"

namespace zoop {

// Embedded by the build (sheetgen embed, cmake/ZoopResources.cmake).
const ResourceTable& pellorinResources();

namespace paint {
std::span<const SheetRecipe> pellorinSheetRecipes();  // pellorin_sheet_layout.cpp
}  // namespace paint

inline constexpr BoardDescriptor pellorinDescriptor{
    .name = "pellorin",
    .program = &pellorinProgram,
    .roms = PellorinBoard::kRomTable,
    .resources = pellorinResources,
    .makeBoard = makeBoard<PellorinBoard>,
    .prepareSheets = sheetPreparation<PellorinBoard>(),
    .sheetRecipes = paint::pellorinSheetRecipes,
};

}  // namespace zoop
