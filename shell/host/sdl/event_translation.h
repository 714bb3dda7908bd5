// SDL's events as the shell's HostEvents: the pure part of the SDL host's message
// loop, over nothing but the event and what the host knows of its window.
//
// Keys go through the key map (key_map.h); the left button and motion come from the
// X events themselves on X11 (x11_window.h), from SDL's own events elsewhere, their
// screen position there taken from where the window stands now; an expose is a paint
// of the whole window, the program's own paint event one of what changed.
//
//     const SdlEventContext context{x11, windowPosition(), paintEventType};
//     HostEvent event;
//     if (translateSdlEvent(sdlEvent, context, event)) ... dispatch event
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "raster/geometry.h"
#include "shell/host/host.h"

namespace zoop {

struct SdlEventContext {
    bool x11 = false;         // the X11 video driver: the pointer is read from the X events
    Point windowPosition;     // the window's corner on the screen now
    uint32_t paintEventType;  // the SDL event type the host registered for its paints
};

// True, with event set, for an SDL event the shell sees; false for the others.
bool translateSdlEvent(const SDL_Event& sdlEvent, const SdlEventContext& context, HostEvent& event);

// Whether the event can stand between two motion events of one batch without changing
// what the shell sees: the X events that SDL passes on (but for a press or release of
// the button), SDL's own motion events beside them, and notes of the window's moves.
bool passesInsideMotion(const SDL_Event& event);

}  // namespace zoop
