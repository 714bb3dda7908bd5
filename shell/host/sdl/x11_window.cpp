/*
 * Turns raw X pointer events, or a direct question to the server, into one form of report, and
 * sends window moves and pointer grabs over the display connection SDL already holds. The
 * functions that take a window look up its display and handle through x11Info on each call, so no
 * state is kept here between calls. When SDL is built without its X11 driver, the same functions
 * do nothing or answer false.
 */
#include "shell/host/sdl/x11_window.h"

#include <SDL2/SDL_syswm.h>

namespace zoop {

#if defined(SDL_VIDEO_DRIVER_X11)

bool readX11Pointer(const SDL_SysWMmsg* message, X11PointerReport& report) {
    if (!message || message->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& event = message->msg.x11.event;
    switch (event.type) {
    case MotionNotify:
        report.kind = X11PointerReport::Kind::motion;
        report.client = {event.xmotion.x, event.xmotion.y};
        report.screen = {event.xmotion.x_root, event.xmotion.y_root};
        report.leftHeld = (event.xmotion.state & Button1Mask) != 0;
        return true;
    case ButtonPress:
    case ButtonRelease:
        // Wheel steps also arrive as button presses, under other button numbers; they are turned
        // away before report is touched.
        if (event.xbutton.button != Button1) return false;
        report.kind = event.type == ButtonPress ? X11PointerReport::Kind::leftPress
                                                : X11PointerReport::Kind::leftRelease;
        report.client = {event.xbutton.x, event.xbutton.y};
        report.screen = {event.xbutton.x_root, event.xbutton.y_root};
        report.leftHeld = false;
        return true;
    default: return false;
    }
}

namespace {

bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // has to be filled in before SDL_GetWindowWMInfo.
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
           info.info.x11.display;
}

}  // namespace

bool moveX11Window(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return false;
    XMoveWindow(info.info.x11.display, info.info.x11.window, x, y);
    // Xlib only queues the move; the flush sends it now without waiting for an answer.
    XFlush(info.info.x11.display);
    return true;
}

void grabX11Pointer(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return;
    // With owner_events False the events are reported relative to this window, so client
    // coordinates can be negative or beyond its size while the pointer is outside. The
    // asynchronous modes keep events flowing during the grab.
    XGrabPointer(info.info.x11.display, info.info.x11.window, False,
                 ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                 GrabModeAsync, None, None, CurrentTime);
    XFlush(info.info.x11.display);
}

void ungrabX11Pointer(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return;
    XUngrabPointer(info.info.x11.display, CurrentTime);
    XFlush(info.info.x11.display);
}

bool queryX11Pointer(SDL_Window* window, X11PointerReport& report) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return false;
    Window root = 0, child = 0;
    unsigned int mask = 0;
    // Unlike the move and the grab, this waits for the server's reply. On false, report may be
    // partly overwritten and should not be used.
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &report.screen.x,
                       &report.screen.y, &report.client.x, &report.client.y, &mask)) {
        return false;  // on another screen
    }
    report.kind = X11PointerReport::Kind::motion;
    report.leftHeld = (mask & Button1Mask) != 0;
    return true;
}

#else

bool readX11Pointer(const SDL_SysWMmsg*, X11PointerReport&) { return false; }
bool moveX11Window(SDL_Window*, int, int) { return false; }
void grabX11Pointer(SDL_Window*) {}
void ungrabX11Pointer(SDL_Window*) {}
bool queryX11Pointer(SDL_Window*, X11PointerReport&) { return false; }

#endif

}  // namespace zoop
