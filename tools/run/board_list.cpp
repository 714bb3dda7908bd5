#include "tools/run/board_list.h"

#include <array>

#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_program.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_program.h"
#include "boards/quarble/quarble_board.h"
#include "hobarth_resources.h"
#include "pellorin_resources.h"
#include "quarble_resources.h"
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
    {"quarble", &quarbleProgram, quarbleResources, makeBoard<QuarbleBoard>,  sheetPreparation<QuarbleBoard>(),   ZOOP_DEMO_DIR "/quarble"},
    {"hobarth", &hobarthProgram, hobarthResources, makeBoard<HobarthBoard>,  sheetPreparation<HobarthBoard>(),   ZOOP_DEMO_DIR "/hobarth"},
    {"pellorin", &pellorinProgram, pellorinResources, makeBoard<PellorinBoard>, sheetPreparation<PellorinBoard>(), ZOOP_DEMO_DIR "/pellorin"},
}};
// The shell's stand-in board, for the tests: found by its name, listed nowhere.
const BoardEntry kTestBoard =
    {"test",    &testProgram,    testResources,    makeBoard<TestBoard>,     sheetPreparation<TestBoard>(),      ZOOP_DEMO_DIR "/test"};
// clang-format on

}  // namespace

std::span<const BoardEntry> boardList() { return kBoards; }

const BoardEntry* findBoard(std::string_view name) {
    if (name == kTestBoard.name) return &kTestBoard;
    for (const BoardEntry& entry : kBoards) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zoop
