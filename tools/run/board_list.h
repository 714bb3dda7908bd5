// The boards zoop-run knows, one row each: the program's table and resources, how to
// make the board object, and where its demo ROM set lies.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "machine/arcade_machine.h"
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

template <class Board>
std::unique_ptr<ArcadeMachine> makeBoard() {
    return std::make_unique<Board>();
}

// prepareSheets for a board class that has a prepareSheets(Display&) member.
template <class Board>
constexpr auto sheetPreparation() -> void (*)(ArcadeMachine&, Display&) {
    if constexpr (requires(Board& board, Display& display) { board.prepareSheets(display); }) {
        return [](ArcadeMachine& board, Display& display) {
            static_cast<Board&>(board).prepareSheets(display);
        };
    } else {
        return nullptr;
    }
}

// The boards users play. findBoard() also knows the internal "test" board.
std::span<const BoardEntry> boardList();
const BoardEntry* findBoard(std::string_view name);

}  // namespace zoop
