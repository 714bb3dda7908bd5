// Presenting over the window's X11 connection with Xlib.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "shell/host/sdl/x11_presenter.h"

namespace zoop {

struct X11Presenter::State {
    ::Display* display = nullptr;
    ::Window window = 0;
    ::Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    XImage* image = nullptr;  // over the pixels of the surface last shown; owns no data

    void releaseImage() {
        if (!image) return;
        image->data = nullptr;  // the surface's pixels are not Xlib's to free
        XDestroyImage(image);
        image = nullptr;
    }
};

X11Presenter::X11Presenter() = default;

X11Presenter::~X11Presenter() { close(); }

bool X11Presenter::open(SDL_Window* window) {
    close();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display) {
        return false;
    }
    ::Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return false;
    // 0x00RRGGBB in memory order of a little-endian host, as the server reads it.
    const ::Visual* visual = attributes.visual;
    if (attributes.depth != 24 || !visual || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF ||
        ImageByteOrder(display) != LSBFirst || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        return false;
    }
    // The server's pixel format for depth 24 must hold one pixel in 32 bits.
    uint32_t probe = 0;
    XImage* test = XCreateImage(display, attributes.visual, 24, ZPixmap, 0,
                                reinterpret_cast<char*>(&probe), 1, 1, 32, 4);
    if (!test) return false;
    const bool fits = test->bits_per_pixel == 32;
    test->data = nullptr;
    XDestroyImage(test);
    if (!fits) return false;
    auto opened = std::make_unique<State>();
    opened->display = display;
    opened->window = info.info.x11.window;
    opened->visual = attributes.visual;
    opened->depth = attributes.depth;
    opened->gc = XCreateGC(display, opened->window, 0, nullptr);
    if (!opened->gc) return false;
    state = std::move(opened);
    return true;
}

void X11Presenter::close() {
    if (!state) return;
    state->releaseImage();
    XFreeGC(state->display, state->gc);
    state.reset();
}

void X11Presenter::put(const Surface& surface, PictureArea area) {
    if (!state || surface.empty()) return;
    const PictureArea part = clipTo(area, surface.width(), surface.height());
    if (part.empty()) return;
    auto* pixels = reinterpret_cast<char*>(const_cast<uint32_t*>(surface.row(0)));
    XImage*& image = state->image;
    if (!image || image->data != pixels || image->width != surface.width() ||
        image->height != surface.height()) {
        state->releaseImage();
        image = XCreateImage(state->display, state->visual, static_cast<unsigned>(state->depth),
                             ZPixmap, 0, pixels, static_cast<unsigned>(surface.width()),
                             static_cast<unsigned>(surface.height()), 32, surface.width() * 4);
        if (!image) return;
    }
    XPutImage(state->display, state->window, state->gc, image, part.x, part.y, part.x, part.y,
              static_cast<unsigned>(part.width), static_cast<unsigned>(part.height));
    XFlush(state->display);
}

}  // namespace zoop

namespace zoop {

bool X11Presenter::eventsQueued() const {
    return state && XEventsQueued(state->display, QueuedAlready) > 0;
}

}  // namespace zoop
