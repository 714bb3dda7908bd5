#include "shell/host/sdl/event_translation.h"

#include "shell/host/sdl/key_map.h"
#include "shell/host/sdl/x11_window.h"

namespace zoop {

bool translateSdlEvent(const SDL_Event& sdlEvent, const SdlEventContext& context,
                       HostEvent& event) {
    event = {};
    const auto onScreen = [&context](Point client) {
        return Point{context.windowPosition.x + client.x, context.windowPosition.y + client.y};
    };
    switch (sdlEvent.type) {
    case SDL_QUIT: event.type = HostEventType::quit; return true;
    case SDL_WINDOWEVENT:
        if (sdlEvent.window.event == SDL_WINDOWEVENT_EXPOSED) {
            event.type = HostEventType::paint;
            return true;
        }
        if (sdlEvent.window.event == SDL_WINDOWEVENT_CLOSE) {
            event.type = HostEventType::close;
            return true;
        }
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.key = virtualKeyOf(sdlEvent.key.keysym);
        if (event.key < 0) return false;
        // Repeats of a held key come as further key-downs.
        event.type = sdlEvent.type == SDL_KEYDOWN ? HostEventType::keyDown : HostEventType::keyUp;
        return true;
    case SDL_SYSWMEVENT: {
        // The pointer's events are taken from the X events alone: SDL's come with the
        // window-relative position of the last motion it took, leave out a motion
        // whose window-relative position equals the last one (as it does once the
        // window follows the pointer), and drop a press when a release went to another
        // window.
        X11PointerReport report;
        if (!readX11Pointer(sdlEvent.syswm.msg, report)) return false;
        event.type = report.kind == X11PointerReport::Kind::leftPress
                         ? HostEventType::leftButtonDown
                     : report.kind == X11PointerReport::Kind::leftRelease
                         ? HostEventType::leftButtonUp
                         : HostEventType::mouseMove;
        event.x = report.client.x;
        event.y = report.client.y;
        event.screen = report.screen;
        event.leftButton = report.leftHeld;
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (context.x11 || sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
        event.type = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? HostEventType::leftButtonDown
                                                          : HostEventType::leftButtonUp;
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        event.screen = onScreen({event.x, event.y});
        return true;
    case SDL_MOUSEMOTION:
        if (context.x11) return false;  // read from the X event before it
        event.type = HostEventType::mouseMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        event.screen = onScreen({event.x, event.y});
        event.leftButton = (sdlEvent.motion.state & SDL_BUTTON_LMASK) != 0;
        return true;
    default:
        if (sdlEvent.type == context.paintEventType) {
            event.type = HostEventType::paint;
            event.changedOnly = true;
            return true;
        }
        return false;
    }
}

bool passesInsideMotion(const SDL_Event& event) {
    switch (event.type) {
    case SDL_SYSWMEVENT: {
        X11PointerReport report;  // a press or release of the button ends the batch
        return !readX11Pointer(event.syswm.msg, report) ||
               report.kind == X11PointerReport::Kind::motion;
    }
    case SDL_MOUSEMOTION: return true;
    case SDL_WINDOWEVENT:
        return event.window.event != SDL_WINDOWEVENT_EXPOSED &&
               event.window.event != SDL_WINDOWEVENT_CLOSE;
    default: return false;
    }
}

}  // namespace zoop
