#include "tools/run/board_list.h"

#include <array>

#include "boards/quarble/quarble_board.h"
#include "quarble_resources.h"
#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

#ifndef ZOOP_DEMO_DIR
#error "ZOOP_DEMO_DIR names the folder of the demo ROM sets"
#endif

namespace zoop {

namespace {

std::unique_ptr<ArcadeMachine> makeTestBoard() { return std::make_unique<TestBoard>(); }
void attachTestBoard(ArcadeMachine& board, Display& display) {
    static_cast<TestBoard&>(board).attachDisplay(display);
}
uint64_t testBoardSlices(const ArcadeMachine& board) {
    return static_cast<uint64_t>(static_cast<const TestBoard&>(board).hookCalls);
}

std::unique_ptr<ArcadeMachine> makeQuarbleBoard() { return std::make_unique<QuarbleBoard>(); }
void attachQuarbleBoard(ArcadeMachine& board, Display& display) {
    static_cast<QuarbleBoard&>(board).attachDisplay(display);
}
uint64_t quarbleBoardSlices(const ArcadeMachine& board) {
    return static_cast<const QuarbleBoard&>(board).hookCalls;
}

// clang-format off
const std::array<BoardEntry, 1> kBoards = {{
    // name     program          resources         board             attach              demo ROM set               slices
    {"quarble", &quarbleProgram, quarbleResources, makeQuarbleBoard, attachQuarbleBoard, ZOOP_DEMO_DIR "/quarble",  quarbleBoardSlices},
}};
// The shell's stand-in board, for the tests: found by its name, listed nowhere.
const BoardEntry kTestBoard =
    {"test",    &testProgram,    testResources,    makeTestBoard,    attachTestBoard,    ZOOP_DEMO_DIR "/test",     testBoardSlices};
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
