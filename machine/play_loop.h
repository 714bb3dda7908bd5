// usePlayLoopOf(board): the board's emulation thread (ArcadeMachine::play) runs the
// processor loop compiled for the board's own final class, Z80::runAs<Board>, in place
// of run(). The programs' runProgram and zoop-run's board rows call it.
//
//     QuarbleBoard board;  usePlayLoopOf(board);  ...  board.play();
#pragma once

#include "core/z80_run_as.h"
#include "machine/arcade_machine.h"

namespace zoop {

template <class Board>
void usePlayLoopOf(Board& board) {
    board.playLoop = [](ArcadeMachine& machine) {
        static_cast<Board&>(machine).template runAs<Board>();
    };
}

}  // namespace zoop
