// BoardDescriptor — one board as the rest of the project sees it: its name, its
// program's table of shell constants, its ROM set, its resources, how to make the
// board, what it completes of its sheets at start-up and how its sheets are painted.
// Each board writes its own in boards/<name>/<name>_descriptor.h, an inline constexpr
// aggregate; the build gathers them, in the order of boards/boards.list, into
// kBoardTable (board_table.h, generated from that list), which zoop-run, sheetgen,
// zoop-romsplit, the tests and the benches read. Each program's entry
// (shell/program_entry.cpp) reads its own board's descriptor.
//
//     for (const BoardDescriptor& board : kBoardTable) {
//         std::unique_ptr<ArcadeMachine> machine = board.makeBoard();
//         runApp(host, *board.program, board.resources(), *machine, options);
//     }
//
// Every field is a constant. A program or tool that copies the fields it needs into
// constants of its own, at compile time (partsOf), links only what those fields name:
// a program its own board, program table and resources; sheetgen, which makes the
// resources, only the program tables and the sheet recipes.
//
//     constexpr auto kRomTables = partsOf<kBoardTable>(
//         [](const BoardDescriptor& board) { return board.roms; });
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "boards/program_table.h"
#include "boards/resources.h"
#include "machine/arcade_machine.h"
#include "machine/play_loop.h"
#include "paint/sheet_recipe.h"
#include "raster/display.h"

namespace zoop {

struct BoardDescriptor {
    std::string_view name;  // "quarble": its folder boards/quarble/, its program zoop-quarble
    const ProgramTable* program;
    std::span<const ArcadeMachine::RomChunk> roms;  // the ROM set, in loading order
    // The font strip, the sheets and string 1, made at build time by sheetgen.
    const ResourceTable& (*resources)();
    std::unique_ptr<ArcadeMachine> (*makeBoard)();
    // The board's start-up completion of its sheets, or null when it has none.
    void (*prepareSheets)(ArcadeMachine& board, Display& display);
    // How sheetgen paints the sheets from the board's art, in the order of their ids;
    // null for a board that paints none (the tests' test board).
    std::span<const paint::SheetRecipe> (*sheetRecipes)();
};

// A board made for running: its processor loop is the one compiled for its own class,
// as in its program.
template <class Board>
std::unique_ptr<ArcadeMachine> makeBoard() {
    auto board = std::make_unique<Board>();
    usePlayLoopOf(*board);
    return board;
}

// prepareSheets for a board class that has a prepareSheets(Display&) member, else null.
template <class Board>
constexpr auto sheetPreparation() -> void (*)(ArcadeMachine&, Display&) {
    if constexpr (requires(Board & board, Display & display) { board.prepareSheets(display); }) {
        return [](ArcadeMachine& board, Display& display) {
            static_cast<Board&>(board).prepareSheets(display);
        };
    } else {
        return nullptr;
    }
}

// What pick takes from each descriptor of the table, in table order, as an array made
// at compile time: the table itself is then not needed when the program runs.
template <const auto& table, class Pick>
consteval auto partsOf(Pick pick) {
    std::array<decltype(pick(table[0])), std::size(table)> parts{};
    for (size_t i = 0; i < parts.size(); ++i) parts[i] = pick(table[i]);
    return parts;
}

}  // namespace zoop
