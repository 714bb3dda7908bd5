// Zoop Juxlow as the rest of the project sees it: one row of the board table.
#pragma once

#include "boards/board_descriptor.h"
#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_program.h"

namespace zoop {

// Embedded by the build (sheetgen embed, cmake/ZoopResources.cmake).
const ResourceTable& juxlowResources();

namespace paint {
std::span<const SheetRecipe> juxlowSheetRecipes();  // juxlow_sheet_layout.cpp
}  // namespace paint

inline constexpr BoardDescriptor juxlowDescriptor{
    .name = "juxlow",
    .program = &juxlowProgram,
    .roms = JuxlowBoard::kRomTable,
    .resources = juxlowResources,
    .makeBoard = makeBoard<JuxlowBoard>,
    .prepareSheets = sheetPreparation<JuxlowBoard>(),
    .sheetRecipes = paint::juxlowSheetRecipes,
};

}  // namespace zoop
