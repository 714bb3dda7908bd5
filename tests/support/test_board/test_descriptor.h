// The test board as a row of a board table, for the test runner: found by its name
// "test", listed in no table of the programs. It paints no sheets.
#pragma once

#include "boards/board_descriptor.h"
#include "tests/support/test_board/test_board.h"
#include "tests/support/test_board/test_program.h"

namespace zoop {

inline constexpr BoardDescriptor testDescriptor{
    .name = "test",
    .program = &testProgram,
    .roms = TestBoard::kRomTable,
    .resources = testResources,
    .makeBoard = makeBoard<TestBoard>,
    .prepareSheets = sheetPreparation<TestBoard>(),
    .sheetRecipes = nullptr,
};

}  // namespace zoop
