// Losing the X display: the connection broke (the server ended), or the server
// refused a request (another program destroyed the window, say). Xlib's default
// handlers then end the process with exit(), which would destroy the board under the
// still running emulation thread. The program's own handlers say what happened in one
// line on standard error and leave at once without running any destructor, with
// status 1; the kernel drops the single-instance lock and ends the children
// (child_guard.h). A child forked from the program (SDL's message box) that meets the
// same just ends.
//
//     if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) endAtOnceOnLostDisplay();
#pragma once

namespace zoop {

constexpr int kLostDisplayStatus = 1;

// Call once SDL has opened its display. Safe to call again.
void endAtOnceOnLostDisplay();

}  // namespace zoop
