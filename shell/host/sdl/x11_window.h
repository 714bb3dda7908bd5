// What the SDL host does on X11 past SDL: the pointer as the X server reported it, and
// moving the window without waiting for the window manager.
//
// An X pointer event carries the cursor's position on the root window at the moment
// the server made it. SDL passes on only the window-relative position, which is
// relative to where the window stood then: after the window has moved, that position
// names another point of the screen. The host therefore asks SDL for the X events
// themselves (SDL_SYSWMEVENT) and reads the root position from them.
//
// SDL_SetWindowPosition waits up to 100 ms on X11 for the window manager to show the
// move; a drag that moves the window on every batch of motion would fall behind the
// pointer by that much each time. moveX11Window asks the server and returns.
//
//     SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
//     X11PointerReport report;
//     if (sdlEvent.type == SDL_SYSWMEVENT && readX11Pointer(*sdlEvent.syswm.msg, report)) ...
#pragma once

#include <SDL2/SDL.h>

#include "raster/geometry.h"

namespace zoop {

struct X11PointerReport {
    enum class Kind { motion, leftPress, leftRelease };
    Kind kind = Kind::motion;
    Point client;           // relative to the window the event was reported to
    Point screen;           // on the root window
    bool leftHeld = false;  // motion: the left button was down
};

// True for a pointer motion or left-button event of X11, read into report.
bool readX11Pointer(const SDL_SysWMmsg* message, X11PointerReport& report);

// False when the window is not an X11 window; the move is then left to SDL.
bool moveX11Window(SDL_Window* window, int x, int y);

// Every pointer event to the window until ungrabX11Pointer, wherever the pointer goes.
// SDL lets go of the pointer at moments of its own (a change of the window's state by
// the window manager, of its focus), and with it of the grab that the button press
// gave: events then go to other windows, so a drag also asks where the pointer is.
void grabX11Pointer(SDL_Window* window);
void ungrabX11Pointer(SDL_Window* window);

// Where the pointer is (client: relative to the window) and whether the left button is
// down; false when the window is not an X11 window.
bool queryX11Pointer(SDL_Window* window, X11PointerReport& report);

// Whether the player can see and grab the window: it is mapped (not minimised) and no
// one window above it covers it whole. False in `seen` otherwise; the function is false
// when the window is not an X11 window.
bool x11WindowInSight(SDL_Window* window, bool& seen);

// Maps the window (out of a minimised state), raises it and asks the window manager to
// make it the active window; false when the window is not an X11 window.
bool bringX11WindowBack(SDL_Window* window);

}  // namespace zoop
