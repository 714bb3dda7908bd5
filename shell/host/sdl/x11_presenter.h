// X11Presenter — puts a picture into the SDL window straight over the window's X11
// connection: one XPutImage of the area that changed and a flush, with no round trip to
// the server (SDL's window surface waits for the server's reply on every update). A
// zoomed window gets the picture at its own size and the server zooms it, so the cost
// of a frame does not grow with the square of the zoom. Used by
// the SDL host when the window is on X11 and its visual takes 0x00RRGGBB pixels as they
// are; otherwise open() fails and the host presents through SDL's window surface.
//
//     X11Presenter presenter;
//     if (presenter.open(window)) presenter.put(surface, {0, 0, 56, 72});
//     presenter.close();   // before the window is destroyed
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "raster/picture_area.h"
#include "raster/surface.h"

namespace zoop {

class X11Presenter {
public:
    X11Presenter();
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    // True when the window is on X11 with a visual that takes the surface's pixels.
    bool open(SDL_Window* window);
    void close();
    bool isOpen() const { return state != nullptr; }

    // Shows the area of the surface (clipped to it) at the same place in the window and
    // sends it to the server at once. From the user-interface thread or the emulation
    // thread, one at a time (Xlib is made thread-safe when it loads); open() and close()
    // on the user-interface thread, while no other thread puts.
    void put(const Surface& surface, PictureArea area);
    // Has the server show the picture factor times larger (its Render extension, nearest
    // pixel), for a picture of width x height pixels; false when it cannot.
    bool zoomOnServer(int factor, int width, int height);
    // Shows the area of the picture (in its own pixels), factor times larger, once
    // zoomOnServer() has said yes.
    void putZoomed(const Surface& picture, PictureArea area);
    // Whether events from the server wait that SDL has not taken yet: in Xlib's queue, or
    // read by the last put (which then go into Xlib's queue). The host asks before it
    // waits on the connection, since those are no longer on it; any thread may ask.
    bool eventsQueued();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace zoop
