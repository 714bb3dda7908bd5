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
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &report.screen.x,
                       &report.screen.y, &report.client.x, &report.client.y, &mask)) {
        return false;  // on another screen
    }
    report.kind = X11PointerReport::Kind::motion;
    report.leftHeld = (mask & Button1Mask) != 0;
    return true;
}

namespace {

// The window's ancestor that is a child of the root: the window manager's frame, or
// the window itself.
Window topLevelOf(Display* display, Window window, Window& root) {
    for (;;) {
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

// The window's rectangle on the screen.
bool screenRect(Display* display, Window window, Window root, XWindowAttributes& attributes, int& x,
                int& y) {
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    Window child = 0;
    return XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
}

}  // namespace

bool x11WindowInSight(SDL_Window* window, bool& seen) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return false;
    Display* display = info.info.x11.display;
    XWindowAttributes own;
    int ownX = 0, ownY = 0;
    Window root = 0;
    const Window top = topLevelOf(display, info.info.x11.window, root);
    if (!screenRect(display, info.info.x11.window, root, own, ownX, ownY) ||
        own.map_state != IsViewable) {
        seen = false;
        return true;
    }
    // The root's children from the bottom up: the windows after ours lie above it.
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    seen = true;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return true;
    bool above = false;
    for (unsigned int i = 0; i < count && seen; ++i) {
        if (children[i] == top) {
            above = true;
            continue;
        }
        XWindowAttributes other;
        int x = 0, y = 0;
        if (!above || !screenRect(display, children[i], root, other, x, y)) continue;
        if (other.map_state != IsViewable || other.c_class != InputOutput) continue;
        const bool covers = x <= ownX && y <= ownY && x + other.width >= ownX + own.width &&
                            y + other.height >= ownY + own.height;
        if (covers) seen = false;
    }
    if (children) XFree(children);
    return true;
}

bool bringX11WindowBack(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return false;
    Display* display = info.info.x11.display;
    const Window own = info.info.x11.window;
    XMapRaised(display, own);
    // _NET_ACTIVE_WINDOW, as a pager asks it (source 2): the player asked for it by
    // starting the program again.
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = own;
    activate.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2;
    activate.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    XFlush(display);
    return true;
}

#else

bool x11WindowInSight(SDL_Window*, bool&) { return false; }
bool bringX11WindowBack(SDL_Window*) { return false; }
bool readX11Pointer(const SDL_SysWMmsg*, X11PointerReport&) { return false; }
bool moveX11Window(SDL_Window*, int, int) { return false; }
void grabX11Pointer(SDL_Window*) {}
void ungrabX11Pointer(SDL_Window*) {}
bool queryX11Pointer(SDL_Window*, X11PointerReport&) { return false; }

#endif

}  // namespace zoop
