#include "shell/window_procedure.h"

#include <mutex>

#include "shell/zoom.h"

namespace zoop {

bool layoutPassesKey(BindingLayout layout, int key) {
    return key >= layout.firstKey && key < layout.firstKey + layout.slotCount;
}

WindowProcedure::WindowProcedure(Host& windowHost, ArcadeMachine& emulatedMachine, Display& frames,
                                 BindingLayout keys, EmulationThread& emulationThread,
                                 PaintZoom paintZoom)
    : host(windowHost),
      machine(emulatedMachine),
      display(frames),
      keyLayout(keys),
      emulation(emulationThread),
      zoom(paintZoom) {}

void WindowProcedure::paint(bool changedOnly) {
    std::lock_guard held(display.presentLock);
    const PictureArea changed = display.takeUnpainted();
    const int width = zoom.windowWidth > 0 ? zoom.windowWidth : display.presentSurface.width();
    const int height = zoom.windowHeight > 0 ? zoom.windowHeight : display.presentSurface.height();
    if (zoom.factor > 1 && host.presentZoomed(display.presentSurface,
                                              changedOnly ? clipTo(changed, width, height)
                                                          : PictureArea{0, 0, width, height},
                                              zoom.factor)) {
        return;
    }
    if (!changedOnly) {
        if (zoom.factor > 1) {
            // Drag and keys work in window pixels as they come; only the picture grows.
            zoomPicture(display.presentSurface, width, height, zoom.factor, zoomed);
            host.present(zoomed);
        } else {
            host.present(display.presentSurface);
        }
        return;
    }
    // A paint the program asked for shows only what changed since the last one.
    const PictureArea due = clipTo(changed, width, height);
    if (due.empty()) return;
    if (zoom.factor > 1) {
        zoomPicturePart(display.presentSurface, width, height, zoom.factor, due, zoomed);
        host.presentPart(zoomed, scaled(due, zoom.factor));
    } else {
        host.presentPart(display.presentSurface, due);
    }
}

void WindowProcedure::handleKey(KeyEvent keyEvent, int key) {
    if (key == kKeyThree) return;  // reached only through '1'
    if (layoutPassesKey(keyLayout, key)) machine.handleKey(keyEvent, key);
}

void WindowProcedure::handle(const HostEvent& event) {
    switch (event.type) {
    case HostEventType::paint: paint(event.changedOnly); break;
    case HostEventType::keyDown:
        if (event.key == kKeyEscape) {
            host.postQuit();
        } else {
            handleKey(KeyEvent::press, event.key);
        }
        break;
    case HostEventType::keyUp: handleKey(KeyEvent::release, event.key); break;
    case HostEventType::timer:
        host.killTimer();
        emulation.start();
        break;
    case HostEventType::leftButtonDown:
        host.captureMouse();
        dragging = true;
        grabPoint = {event.x, event.y};
        break;
    case HostEventType::leftButtonUp:
        dragging = false;
        host.releaseMouse();
        grabPoint = {event.x, event.y};
        break;
    case HostEventType::mouseMove:
        if (dragging && event.leftButton) {
            // The grabbed pixel stays under the cursor.
            const Point screen = host.clientToScreen({event.x, event.y});
            host.moveWindow(screen.x - grabPoint.x, screen.y - grabPoint.y);
        }
        break;
    case HostEventType::close: host.postQuit(); break;  // the close command ends the program
    case HostEventType::quit: break;                    // ends the message loop, never dispatched
    }
}

}  // namespace zoop
