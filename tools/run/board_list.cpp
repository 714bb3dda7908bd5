#include "tools/run/board_list.h"

#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

#ifndef ZOOP_DEMO_DIR
#error "ZOOP_DEMO_DIR names the folder of the demo ROM sets"
#endif

namespace zoop {

namespace {

// clang-format off
// The shell's stand-in board, for the tests: found by its name, listed nowhere.
const BoardEntry kTestBoard =
    // name     program          resources         board                     sheets completed at start-up        demo ROM set
    {"test",    &testProgram,    testResources,    makeBoard<TestBoard>,     sheetPreparation<TestBoard>(),      ZOOP_DEMO_DIR "/test"};
// clang-format on

}  // namespace

const BoardEntry* findBoard(std::string_view name) {
    if (name == kTestBoard.name) return &kTestBoard;
    for (const BoardEntry& entry : listedBoards()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zoop
