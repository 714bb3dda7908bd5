// The boards zoop-run knows, one row each: the program's table and resources, how to
// make the board object and hand it its Display, and where its demo ROM set lies.
#pragma once

#include <cstdint>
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
    void (*attach)(ArcadeMachine& board, Display& display);
    std::string_view demoRomFolder;
    // Interrupt hook calls so far, one per time slice; null when the board does not
    // count every slice (T-states are then estimated from the frames drawn).
    uint64_t (*slicesRun)(const ArcadeMachine& board);
};

// The boards users play. findBoard() also knows the internal "test" board.
std::span<const BoardEntry> boardList();
const BoardEntry* findBoard(std::string_view name);

}  // namespace zoop
