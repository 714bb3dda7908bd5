// Presenting over the window's X11 connection with Xlib.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "shell/host/sdl/x11_presenter.h"

namespace zoop {

struct X11Presenter::State {
    ::Display* display = nullptr;
    ::Window window = 0;
    ::Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    xcb_connection_t* connection = nullptr;  // the same connection, for puts to the window
    std::vector<uint32_t> rows;              // the rows of one put, packed
    XImage* image = nullptr;  // over the pixels of the surface last shown; owns no data
    // A flush through XCB reads what the server has sent while it writes, into XCB's own
    // queue, where Xlib (and so SDL) sees it only once asked to read.
    std::atomic<bool> xcbMayHoldEvents{false};
    // Zooming on the server: the picture at its own size in a pixmap, drawn into the
    // window through a scaling transform with the nearest pixel.
    int zoom = 0;  // 0: not tried; 1: the server cannot; above 1: the factor
    Pixmap picturePixmap = 0;
    ::Picture zoomSource = 0;
    ::Picture windowPicture = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;

    // Puts the area of the surface into a drawable at the same place.
    bool putImage(Drawable drawable, const Surface& surface, PictureArea part);

    void releaseZoom() {
        if (zoomSource) XRenderFreePicture(display, zoomSource);
        if (windowPicture) XRenderFreePicture(display, windowPicture);
        if (picturePixmap) XFreePixmap(display, picturePixmap);
        zoomSource = windowPicture = 0;
        picturePixmap = 0;
        zoom = 0;
    }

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
    opened->connection = XGetXCBConnection(display);
    state = std::move(opened);
    return true;
}

void X11Presenter::close() {
    if (!state) return;
    state->releaseZoom();
    state->releaseImage();
    XFreeGC(state->display, state->gc);
    state.reset();
}

bool X11Presenter::State::putImage(Drawable drawable, const Surface& surface, PictureArea part) {
    auto* pixels = reinterpret_cast<char*>(const_cast<uint32_t*>(surface.row(0)));
    if (!image || image->data != pixels || image->width != surface.width() ||
        image->height != surface.height()) {
        releaseImage();
        image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, pixels,
                             static_cast<unsigned>(surface.width()),
                             static_cast<unsigned>(surface.height()), 32, surface.width() * 4);
        if (!image) return false;
    }
    XPutImage(display, drawable, gc, image, part.x, part.y, part.x, part.y,
              static_cast<unsigned>(part.width), static_cast<unsigned>(part.height));
    return true;
}

void X11Presenter::put(const Surface& surface, PictureArea area) {
    if (!state || surface.empty()) return;
    const PictureArea part = clipTo(area, surface.width(), surface.height());
    if (part.empty()) return;
    State& s = *state;
    if (!s.connection) {
        if (s.putImage(s.window, surface, part)) XFlush(s.display);
        return;
    }
    // Straight through XCB, which hands the socket back from Xlib first, so whatever Xlib
    // holds goes out before it. Its flush reads the connection only when something has
    // come, where XFlush always reads it for events (two empty reads on every frame);
    // what it reads eventsQueued() hands to Xlib. Requests stay well under the smallest
    // maximum request length the server may have.
    constexpr int kMostBytes = 64 * 1024;
    const int bandRows = std::max(1, kMostBytes / (part.width * 4));
    for (int top = part.y; top < part.y + part.height; top += bandRows) {
        const int height = std::min(bandRows, part.y + part.height - top);
        s.rows.resize(static_cast<size_t>(part.width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            std::memcpy(s.rows.data() + static_cast<size_t>(y) * static_cast<size_t>(part.width),
                        surface.row(top + y) + part.x, static_cast<size_t>(part.width) * 4);
        }
        xcb_put_image(
            s.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(s.window),
            static_cast<xcb_gcontext_t>(XGContextFromGC(s.gc)), static_cast<uint16_t>(part.width),
            static_cast<uint16_t>(height), static_cast<int16_t>(part.x), static_cast<int16_t>(top),
            0, static_cast<uint8_t>(s.depth), static_cast<uint32_t>(s.rows.size() * 4),
            reinterpret_cast<const uint8_t*>(s.rows.data()));
    }
    xcb_flush(s.connection);
    s.xcbMayHoldEvents = true;
}

bool X11Presenter::zoomOnServer(int factor, int width, int height) {
    if (!state || factor < 2 || width <= 0 || height <= 0) return false;
    State& s = *state;
    if (s.zoom == factor && s.pictureWidth == width && s.pictureHeight == height) return true;
    if (s.zoom == 1) return false;  // tried before: the server cannot
    s.releaseZoom();
    s.zoom = 1;
    int eventBase = 0;
    int errorBase = 0;
    if (!XRenderQueryExtension(s.display, &eventBase, &errorBase)) return false;
    XRenderPictFormat* format = XRenderFindVisualFormat(s.display, s.visual);
    if (!format) return false;
    s.picturePixmap = XCreatePixmap(s.display, s.window, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), static_cast<unsigned>(s.depth));
    s.zoomSource = XRenderCreatePicture(s.display, s.picturePixmap, format, 0, nullptr);
    s.windowPicture = XRenderCreatePicture(s.display, s.window, format, 0, nullptr);
    if (!s.picturePixmap || !s.zoomSource || !s.windowPicture) {
        s.releaseZoom();
        s.zoom = 1;
        return false;
    }
    // Window pixel (x, y) shows picture pixel (x / factor, y / factor): the transform
    // maps the window's pixel centres into the picture, the nearest pixel is taken.
    const XFixed shrink = XDoubleToFixed(1.0 / factor);
    XTransform transform = {{{shrink, 0, 0}, {0, shrink, 0}, {0, 0, XDoubleToFixed(1.0)}}};
    XRenderSetPictureTransform(s.display, s.zoomSource, &transform);
    XRenderSetPictureFilter(s.display, s.zoomSource, FilterNearest, nullptr, 0);
    s.zoom = factor;
    s.pictureWidth = width;
    s.pictureHeight = height;
    return true;
}

void X11Presenter::putZoomed(const Surface& picture, PictureArea area) {
    if (!state || state->zoom < 2 || picture.empty()) return;
    State& s = *state;
    const PictureArea part = clipTo(clipTo(area, s.pictureWidth, s.pictureHeight), picture.width(),
                                    picture.height());
    if (part.empty()) return;
    if (!s.putImage(s.picturePixmap, picture, part)) return;
    const PictureArea shown = scaled(part, s.zoom);
    XRenderComposite(s.display, PictOpSrc, s.zoomSource, 0, s.windowPicture, shown.x, shown.y, 0, 0,
                     shown.x, shown.y, static_cast<unsigned>(shown.width),
                     static_cast<unsigned>(shown.height));
    XFlush(s.display);
}

}  // namespace zoop

namespace zoop {

bool X11Presenter::eventsQueued() {
    if (!state) return false;
    if (state->xcbMayHoldEvents.exchange(false)) {
        // Takes what XCB read during the put into Xlib's queue: a look at XCB's queue and,
        // when that is empty, one read of the connection that finds nothing.
        return XEventsQueued(state->display, QueuedAfterReading) > 0;
    }
    return XEventsQueued(state->display, QueuedAlready) > 0;
}

}  // namespace zoop
