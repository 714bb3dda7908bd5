// The boards zoop-run knows, one row each: the program's table and resources, how to
// make the board object, and where its demo ROM set lies. The test board's row is
// written in board_list.cpp; every board of boards/boards.list gets one templated row
// in listedBoards(), generated from board_list_rows.cpp.in:
//
//     boardEntry<QuarbleBoard>("quarble", quarbleProgram, quarbleResources, ZOOP_DEMO_DIR
//     "/quarble")
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "machine/arcade_machine.h"
#include "machine/play_loop.h"
#include "shell/display.h"
#include "shell/programs.h"
#include "shell/resources.h"

namespace zoop {

struct BoardEntry {
    std::string_view name;
    const ProgramTable* program;
    const ResourceTable& (*resources)();
    std::unique_ptr<ArcadeMachine> (*makeBoard)();
    // The board's start-up completion of its sheets, or null when it has none.
    void (*prepareSheets)(ArcadeMachine& board, Display& display);
    std::string_view demoRomFolder;
};

// The board runs the processor loop compiled for its own class, as its program does.
template <class Board>
std::unique_ptr<ArcadeMachine> makeBoard() {
    auto board = std::make_unique<Board>();
    usePlayLoopOf(*board);
    return board;
}

// prepareSheets for a board class that has a prepareSheets(Display&) member.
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

// The boards of boards/boards.list, in list order (generated): the boards users play.
std::span<const BoardEntry> listedBoards();

// The row of a board class: it is made with makeBoard<Board> and completes its sheets
// with sheetPreparation<Board>().
template <class Board>
BoardEntry boardEntry(std::string_view name, const ProgramTable& program,
                      const ResourceTable& (*resources)(), std::string_view demoRomFolder) {
    return {name, &program, resources, makeBoard<Board>, sheetPreparation<Board>(), demoRomFolder};
}

// A listed board by name, or the internal "test" board, which is listed nowhere.
const BoardEntry* findBoard(std::string_view name);

}  // namespace zoop
