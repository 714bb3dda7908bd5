// The slice end of the boards whose non-maskable interrupt is gated by an enable latch
// (Zoop Hobarth and Zoop Pellorin). While the latch is 0 nothing happens: no frame, no
// interrupt, and the call is not counted. Otherwise the call is counted, every
// renderDivisor-th one draws a frame, and the interrupt is delivered whatever IFF1 and
// the interrupt mode say. A board's interruptCheck is then one line:
//
//     int HobarthBoard::interruptCheck() {
//         return latchGatedSliceEnd(*this) ? acceptNonMaskableInterrupt() : 0;
//     }
#pragma once

namespace zoop {

// True when the slice end delivers the non-maskable interrupt.
template <class Board>
bool latchGatedSliceEnd(Board& board) {
    if (board.irqEnable == 0) return false;
    if (board.countHookCall() && board.display != nullptr) board.renderFrame(*board.display);
    return true;
}

}  // namespace zoop
