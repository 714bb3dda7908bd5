// The file descriptor of the connection that SDL's window talks to its display over,
// so that the host can wait on it beside a wake-up descriptor of its own instead of
// inside SDL (whose wait, on X11, wakes itself by sending an event to the window over
// a second connection; such an event can reach the server after the window is gone).
#pragma once

#include <SDL2/SDL.h>

namespace zoop {

// -1 when the window's video driver has no connection that can be waited on here.
int displayConnectionFd(SDL_Window* window);

}  // namespace zoop
