// Host — what the shell needs of a window system, in one small interface.
//
// The shell (shell/app) is written once over this interface; shell/host/sdl puts a
// real borderless window on the desktop and shell/host/headless drives the same
// code from a script over a virtual clock for tests and zoop-run.
//
// The user-interface thread owns the host: it creates the window, waits for events
// and dispatches them to the window procedure. These calls are also made from other
// threads and are thread-safe: invalidate(), frameDrawn(), postQuit(), messageBox() and
// the clock (tickCount(), sleep()); on a host that paintsFromEmulationThread(), also
// the presenting calls. The emulation thread itself is started through startThread(),
// so a scripted host knows when it runs.
//
//     if (!host.acquireSingleInstance(table.windowClassName)) return 0;
//     host.createWindow(x, y, width, height);
//     for (HostEvent event; host.waitEvent(event) && event.type != HostEventType::quit;)
//         windowProcedure(event);
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "boards/resources.h"
#include "raster/geometry.h"
#include "raster/pacing.h"
#include "raster/picture_area.h"
#include "raster/surface.h"

namespace zoop {

enum class HostEventType {
    paint,           // the window needs its picture again
    keyDown,         // key: Windows virtual-key number; repeated while a key is held
    keyUp,           // key: Windows virtual-key number
    leftButtonDown,  // x, y: client coordinates; screen: the cursor on the screen
    leftButtonUp,    // x, y: client coordinates; screen: the cursor on the screen
    mouseMove,       // x, y, screen as above; leftButton: the button is held
    timer,           // the window's timer ticked
    close,           // the system's close command for the window
    quit,            // the message loop ends (posted quit, signal, end of a script)
};

struct HostEvent {
    HostEventType type = HostEventType::paint;
    int key = 0;
    int x = 0;
    int y = 0;
    bool leftButton = false;
    // paint: only what changed in the picture since the last paint needs showing (a
    // paint the program asked for); otherwise the whole window does (an expose).
    bool changedOnly = false;
    // Mouse events: where the cursor stood on the screen when the event was made. The
    // client coordinates were taken from the window's position at that moment, which
    // is no longer its position when the event queued behind a move of the window.
    Point screen{};
};

class Host : public MillisecondClock {
public:
    ~Host() override = default;

    // False when another copy of the program (same class name) is running.
    virtual bool acquireSingleInstance(std::string_view className) = 0;
    virtual Point cursorPosition() = 0;  // screen coordinates

    // The usable part of the monitor that holds the point (or of the nearest one): the
    // screen less the panels of the desktop, in screen coordinates.
    virtual Rect workArea(Point onScreen) = 0;

    // A borderless window without a taskbar entry, shown at once; it asks for the
    // keyboard focus once.
    virtual bool createWindow(int x, int y, int width, int height) = 0;
    // Keeps the window above the other windows from now on.
    virtual void keepOnTop() = 0;
    virtual void destroyWindow() = 0;
    virtual void setArrowCursor() = 0;

    // Blocks until the next event. False only if the host can deliver no more.
    virtual bool waitEvent(HostEvent& event) = 0;
    // Thread-safe: queue a paint of the whole window.
    virtual void invalidate() = 0;
    // Thread-safe, from the emulation thread at the end of every drawn frame: the
    // window needs a paint only when the frame's picture changed.
    virtual void frameDrawn(bool pictureChanged) {
        if (pictureChanged) invalidate();
    }
    // Whether the emulation thread may put a changed frame's picture into the window
    // itself as the frame's pacing ends, so that a frame wakes one thread, not two: the
    // paint calls present(), presentPart() and presentZoomed() from that thread then,
    // one paint at a time with the window thread's, and the host wakes its window thread
    // when putting the picture brought in events for it.
    virtual bool paintsFromEmulationThread() const { return false; }
    // Ends the message loop: waitEvent() delivers quit after the events queued before.
    virtual void postQuit() = 0;
    // Shows the window-sized top-left part of the surface; called while painting.
    virtual void present(const Surface& surface) = 0;
    // Shows only the given area of that part (the rest of the window stays as it was);
    // a host that cannot shows it all.
    virtual void presentPart(const Surface& surface, PictureArea area) {
        (void)area;
        present(surface);
    }
    // Shows the area (in picture pixels) of the window-sized part of picture, factor times
    // larger, when the window system zooms it itself; false when it does not (the caller
    // then zooms the picture and presents that).
    virtual bool presentZoomed(const Surface& picture, PictureArea area, int factor) {
        (void)picture;
        (void)area;
        (void)factor;
        return false;
    }

    virtual Point windowPosition() = 0;
    virtual void moveWindow(int x, int y) = 0;  // keeps size and stacking order
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;

    // The window's one timer: ticks every periodMs until killTimer().
    virtual void setTimer(uint32_t periodMs) = 0;
    virtual void killTimer() = 0;

    // Thread-safe: a modal box with one OK button, owned by the window; returns when
    // it is closed.
    virtual void messageBox(std::string_view caption, std::string_view text) = 0;

    // Decodes a complete .bmp file into a surface.
    virtual bool decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                              std::string& error) = 0;
    // Loads bitmap id of the program into a surface, or says in error what went wrong
    // ("is not in the program"): the bytes the resource table
    // embeds, decoded. A host whose platform keeps the program's bitmaps as its own
    // resources reads them from there instead.
    virtual bool loadBitmap(const ResourceTable& resources, int id, Surface& surface,
                            std::string& error) {
        const BitmapResource* bitmap = resources.findBitmap(id);
        if (!bitmap) {
            error = "is not in the program";
            return false;
        }
        if (decodeBitmap(bitmap->bytes, surface, error)) return true;
        error = "does not decode: " + error;
        return false;
    }

    // Starts the program's emulation thread.
    virtual std::thread startThread(std::function<void()> body) {
        return std::thread(std::move(body));
    }
    // Called on the user-interface thread after the message loop has ended and the
    // stop has been requested: ends every wait of the emulation thread inside the host,
    // an open message box included. False when a box could not be closed: that thread
    // is then left to the process exit.
    virtual bool closeWaits() { return true; }
};

}  // namespace zoop
