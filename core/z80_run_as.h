// Z80::runAs<Board>(): the time-slice loop, compiled for a final machine class (run()
// is runAs<Z80>(), the same loop with every operation virtual).
// Every bus, port and interrupt operation is the machine's own, called without the
// virtual dispatch; where the board's definitions are visible they are inlined.
//
//     board.runAs<QuarbleBoard>();   // as board.run(), returns after requestStop()
#pragma once

#include <type_traits>

#include "core/z80.h"
#include "core/z80_execute.h"

namespace zoop {

template <class Board>
void Z80::runAs() {
    // For a class that is not final the calls stay virtual, as in run().
    static_assert(std::is_base_of_v<Z80, Board>, "runAs needs a machine derived from Z80");
    Board& board = self<Board>();
    int sliceCounter = -sliceCycles;
    for (;;) {
        if (sliceCounter >= 0) {
            sliceCounter += board.interruptCheck() - sliceCycles;
            if (sliceObserver) sliceObserver->sliceEnded();
            if (stopRequested()) return;
        }
        sliceCounter += execute<Board>(sliceCounter);
    }
}

}  // namespace zoop
