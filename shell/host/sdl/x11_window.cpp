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
        report.kind = X11PointerReport::Kind::button;
        report.client = {event.xbutton.x, event.xbutton.y};
        report.screen = {event.xbutton.x_root, event.xbutton.y_root};
        report.leftHeld = false;
        return true;
    default: return false;
    }
}

bool moveX11Window(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display) {
        return false;
    }
    XMoveWindow(info.info.x11.display, info.info.x11.window, x, y);
    XFlush(info.info.x11.display);
    return true;
}

#else

bool readX11Pointer(const SDL_SysWMmsg*, X11PointerReport&) { return false; }
bool moveX11Window(SDL_Window*, int, int) { return false; }

#endif

}  // namespace zoop
