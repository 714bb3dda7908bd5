// Zoop Quarble as the rest of the project sees it: one row of the board table.
#pragma once

#include "boards/board_descriptor.h"
#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_program.h"

namespace zoop {

// Embedded by the build (sheetgen embed, cmake/ZoopResources.cmake).
const ResourceTable& quarbleResources();

namespace paint {
std::span<const SheetRecipe> quarbleSheetRecipes();  // quarble_sheet_layout.cpp
}  // namespace paint

inline constexpr BoardDescriptor quarbleDescriptor{
    .name = "quarble",
    .program = &quarbleProgram,
    .roms = QuarbleBoard::kRomTable,
    .resources = quarbleResources,
    .makeBoard = makeBoard<QuarbleBoard>,
    .prepareSheets = sheetPreparation<QuarbleBoard>(),
    .sheetRecipes = paint::quarbleSheetRecipes,
};

}  // namespace zoop
