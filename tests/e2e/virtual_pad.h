// A stand-in game pad for the end-to-end tests: SDL's virtual joystick inside the
// program, driven through a named pipe whose path is in ZOOP_TEST_PAD_FIFO. Each line
// written to it is one command:
//
//     plug                 the pad is plugged in
//     unplug               and pulled out
//     press BUTTON         BUTTON: up, down, left, right, a, b, start, back
//     release BUTTON
//
// Nothing happens when the variable is not set.
#pragma once

namespace zoop::testing {

// Starts the thread that reads the pipe (from the first command on, SDL must run).
void startVirtualPad();

}  // namespace zoop::testing
