// Zoop Hobarth as the rest of the project sees it: one row of the board table.
#pragma once

#include "boards/board_descriptor.h"
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_program.h"

namespace zoop {

// Embedded by the build (sheetgen embed, cmake/ZoopResources.cmake).
const ResourceTable& hobarthResources();

namespace paint {
std::span<const SheetRecipe> hobarthSheetRecipes();  // hobarth_sheet_layout.cpp
}  // namespace paint

inline constexpr BoardDescriptor hobarthDescriptor{
    .name = "hobarth",
    .program = &hobarthProgram,
    .roms = HobarthBoard::kRomTable,
    .resources = hobarthResources,
    .makeBoard = makeBoard<HobarthBoard>,
    .prepareSheets = sheetPreparation<HobarthBoard>(),
    .sheetRecipes = paint::hobarthSheetRecipes,
};

}  // namespace zoop
