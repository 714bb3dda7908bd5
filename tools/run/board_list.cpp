#include "tools/run/board_list.h"

#include <vector>

#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

#ifndef ZOOP_DEMO_DIR
#error "ZOOP_DEMO_DIR names the folder of the demo ROM sets"
#endif

namespace zoop {

namespace {

// clang-format off
const BoardEntry kTestBoard =
    // name     program          resources         board                     sheets completed at start-up        demo ROM set
    {"test",    &testProgram,    testResources,    makeBoard<TestBoard>,     sheetPreparation<TestBoard>(),      ZOOP_DEMO_DIR "/test"};
// clang-format on

}  // namespace

std::span<const BoardEntry> boardList() {
    static const std::vector<BoardEntry> boards = [] {
        std::vector<BoardEntry> all{kTestBoard};
        all.insert(all.end(), listedBoards().begin(), listedBoards().end());
        return all;
    }();
    return boards;
}

const BoardEntry* findBoard(std::string_view name) {
    for (const BoardEntry& entry : boardList()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zoop
