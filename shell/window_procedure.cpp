#include "shell/window_procedure.h"

#include <mutex>

#include "shell/window_placement.h"
#include "shell/zoom.h"

namespace zoop {

bool layoutPassesKey(BindingLayout layout, int key) {
    return key >= layout.firstKey && key < layout.firstKey + layout.slotCount;
}

WindowProcedure::WindowProcedure(Host& windowHost, ArcadeMachine& emulatedMachine, Display& frames,
                                 BindingLayout keys, EmulationThread& emulationThread,
                                 PaintZoom paintZoom, PlayerKeys* players,
                                 const PauseGate* pauseGate)
    : host(windowHost),
      machine(emulatedMachine),
      display(frames),
      keyLayout(keys),
      emulation(emulationThread),
      zoom(paintZoom),
      playerKeys(players),
      pause(pauseGate) {}

void WindowProcedure::paint(bool changedOnly) {
    const std::lock_guard onePaint(paintGuard);
    std::unique_lock held(display.presentLock);
    const PictureArea changed = display.takeUnpainted();
    const Surface* picture = &display.presentSurface;
    // A paused machine's picture is shown dimmed, all of it, as is the first picture
    // after the pause ends.
    const bool paused = pause && pause->paused();
    if (paused) {
        dimPicture(display.presentSurface, dimmed);
        picture = &dimmed;
    }
    if (paused || shownDimmed) changedOnly = false;
    shownDimmed = paused;
    const int width = zoom.windowWidth > 0 ? zoom.windowWidth : picture->width();
    const int height = zoom.windowHeight > 0 ? zoom.windowHeight : picture->height();
    if (zoom.factor > 1 && host.presentZoomed(*picture,
                                              changedOnly ? clipTo(changed, width, height)
                                                          : PictureArea{0, 0, width, height},
                                              zoom.factor)) {
        return;
    }
    if (!changedOnly) {
        if (zoom.factor > 1) {
            // Drag and keys work in window pixels as they come; only the picture grows.
            zoomPicture(*picture, width, height, zoom.factor, zoomed);
            host.present(zoomed);
        } else {
            host.present(*picture);
        }
        return;
    }
    // A paint the program asked for shows only what changed since the last one.
    const PictureArea due = clipTo(changed, width, height);
    if (due.empty()) return;
    // The part goes to the window from the window thread's own copy, with the lock let
    // go, so the emulation thread never waits on the display server.
    if (zoom.factor > 1) {
        zoomPicturePart(*picture, width, height, zoom.factor, due, zoomed);
        held.unlock();
        host.presentPart(zoomed, scaled(due, zoom.factor));
    } else {
        outgoing = *picture;
        held.unlock();
        host.presentPart(outgoing, due);
    }
}

void WindowProcedure::handleKey(KeyEvent keyEvent, int key) {
    if (key == kKeyThree) return;  // reached only through '1'
    if (layoutPassesKey(keyLayout, key)) machine.handleKey(keyEvent, key);
}

void WindowProcedure::moveTo(Point corner) {
    host.moveWindow(corner.x, corner.y);
    windowCorner = corner;
}

void WindowProcedure::endDrag(Point cursor) {
    // The drag ends with the grabbed pixel under the cursor where the button went up,
    // and with a strip of the window in the work area, where it can be grabbed again.
    const Rect window{cursor.x - grabPoint.x, cursor.y - grabPoint.y,
                      zoom.windowWidth * zoom.factor, zoom.windowHeight * zoom.factor};
    const Point kept = keepGrabbable(window, host.workArea(cursor));
    if (kept != windowCorner) moveTo(kept);
}

void WindowProcedure::handle(const HostEvent& event) {
    switch (event.type) {
    case HostEventType::paint: paint(event.changedOnly); break;
    case HostEventType::keyDown:
        if (event.key == kKeyEscape) {
            host.postQuit();
        } else if (!(playerKeys && playerKeys->handle(event))) {
            handleKey(KeyEvent::press, event.key);
        }
        break;
    case HostEventType::keyUp:
        if (!(playerKeys && playerKeys->handle(event))) handleKey(KeyEvent::release, event.key);
        break;
    case HostEventType::timer:
        host.killTimer();
        emulation.start();
        break;
    case HostEventType::leftButtonDown:
        host.captureMouse();
        dragging = true;
        grabPoint = {event.x, event.y};
        windowCorner = {event.screen.x - event.x, event.screen.y - event.y};
        break;
    case HostEventType::leftButtonUp:
        if (dragging) endDrag(event.screen);
        dragging = false;
        host.releaseMouse();
        grabPoint = {event.x, event.y};
        break;
    case HostEventType::mouseMove:
        if (dragging && event.leftButton) {
            // The grabbed pixel stays under the cursor: the cursor's screen position when
            // the event was made, since the window may have moved after it.
            moveTo({event.screen.x - grabPoint.x, event.screen.y - grabPoint.y});
        }
        break;
    case HostEventType::close: host.postQuit(); break;  // the close command ends the program
    case HostEventType::quit: break;                    // ends the message loop, never dispatched
    }
}

}  // namespace zoop
