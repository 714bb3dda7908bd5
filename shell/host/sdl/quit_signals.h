// The signals that end the program in an orderly way. SDL turns SIGINT and SIGTERM
// into its quit event; SIGHUP (the terminal or session went away) and SIGQUIT are
// passed on to it as SIGTERM, so that all four end the program alike: the loop ends,
// the emulation thread stops, open boxes close, and the status is 0. A signal that was
// ignored when the program started (under nohup) stays ignored, as SDL leaves an
// ignored SIGINT or SIGTERM.
//
//     SDL_Init(SDL_INIT_VIDEO);   // SDL's own handlers first
//     endOnHangupAsOnTerm();
#pragma once

namespace zoop {

// Call after SDL has installed its handlers. Safe to call again.
void endOnHangupAsOnTerm();

}  // namespace zoop
