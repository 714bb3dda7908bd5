// The window procedure: repaints from presentSurface under its lock (an expose all of
// it, a paint the program asked for what changed since the last), passes keys to
// the machine's bindings (those of the program's key layout; '3' never),
// quits on Escape and on the system's close command, starts the emulation thread on
// the first timer tick, and drags the borderless window with the left button. The
// player's keys (pause, screenshot) go to PlayerKeys first; a paused machine's picture
// is painted dimmed, and the picture just after a screenshot in a frame.
#pragma once

#include <atomic>
#include <mutex>

#include "boards/program_table.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"
#include "raster/surface.h"
#include "shell/emulation.h"
#include "shell/host/host.h"
#include "shell/pause.h"
#include "shell/player_keys.h"

namespace zoop {

// A window shown larger than its picture: the window-sized part of presentSurface,
// windowWidth x windowHeight, is painted factor times larger. Factor 1 paints it as it is.
struct PaintZoom {
    int windowWidth = 0;
    int windowHeight = 0;
    int factor = 1;
};

// Whether a key code lies in the layout, so that it is passed to handleKey ('3' aside).
bool layoutPassesKey(BindingLayout layout, int key);

// A one-pixel frame of the colour along the edge of the picture's top-left width x
// height.
void drawFrame(Surface& picture, int width, int height, uint32_t colour);

class WindowProcedure {
public:
    WindowProcedure(Host& host, ArcadeMachine& machine, Display& display, BindingLayout keyLayout,
                    EmulationThread& emulation, PaintZoom zoom = {},
                    PlayerKeys* playerKeys = nullptr, const PauseGate* pause = nullptr);

    void handle(const HostEvent& event);
    // A paint of what changed, from the emulation thread at the end of a frame's pacing
    // (a host that paintsFromEmulationThread()).
    void paintFrame() { paint(true); }

    bool dragging = false;
    Point grabPoint;  // client coordinates of the last left-button press or release

private:
    // Shows presentSurface: all of it, or only what changed since the last paint.
    void paint(bool changedOnly);
    void handleKey(KeyEvent keyEvent, int key);
    void moveTo(Point corner);
    void endDrag(Point cursor);

    Host& host;
    ArcadeMachine& machine;
    Display& display;
    BindingLayout keyLayout;
    EmulationThread& emulation;
    PaintZoom zoom;
    PlayerKeys* playerKeys;
    const PauseGate* pause;
    Surface zoomed;            // the zoomed picture, when the factor is above 1
    Surface dimmed;            // the paused picture
    Surface outgoing;          // the picture as a paint of its changes sends it
    Surface flashed;           // the picture in the frame of a screenshot's flash
    bool shownDimmed = false;  // the window shows the paused picture
    // The window shows the frame of a screenshot's flash (also read outside a paint).
    std::atomic<bool> shownFramed{false};
    std::mutex paintGuard;  // one paint at a time, the window thread's or a frame's
    Point windowCorner;     // where the window stands on the screen, during a drag
};

}  // namespace zoop
