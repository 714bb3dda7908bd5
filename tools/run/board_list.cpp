#include "tools/run/board_list.h"

#include <array>

#include "boards/quarble/quarble_board.h"
#include "quarble_resources.h"
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_program.h"
#include "trovel_resources.h"
#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

#ifndef ZOOP_DEMO_DIR
#error "ZOOP_DEMO_DIR names the folder of the demo ROM sets"
#endif

namespace zoop {

namespace {

// clang-format off
const std::array<BoardEntry, 3> kBoards = {{
    // name     program          resources         board                     sheets completed at start-up        demo ROM set
    {"test",    &testProgram,    testResources,    makeBoard<TestBoard>,     sheetPreparation<TestBoard>(),      ZOOP_DEMO_DIR "/test"},
    {"quarble", &quarbleProgram, quarbleResources, makeBoard<QuarbleBoard>,  sheetPreparation<QuarbleBoard>(),   ZOOP_DEMO_DIR "/quarble"},
    {"trovel",  &trovelProgram,  trovelResources,  makeBoard<TrovelBoard>,   sheetPreparation<TrovelBoard>(),    ZOOP_DEMO_DIR "/trovel"},
}};
// clang-format on

}  // namespace

std::span<const BoardEntry> boardList() { return kBoards; }

const BoardEntry* findBoard(std::string_view name) {
    for (const BoardEntry& entry : kBoards) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zoop
