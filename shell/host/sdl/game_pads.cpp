/*
 * Turns SDL's controller events into the shell's key events. The list of open pads is the shared
 * state: handle adds to it and drops from it as pads come and go, and finds a button's or stick's
 * pad in it by joystick instance id. That pad's own GamePadKeys writes the resulting keys to a
 * local list, which handle appends to the caller's queue. lookIntervalMs reads the same list to
 * choose how soon SDL must look again.
 */
#include "shell/host/sdl/game_pads.h"

#include <algorithm>
#include <cstdio>

namespace zoop {

PadButton padButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::dpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::dpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::dpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::dpadRight;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::south;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::east;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::back;
    default: return PadButton::other;
    }
}

PadAxis padAxisOf(uint8_t sdlAxis) {
    switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::leftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::leftY;
    default: return PadAxis::other;
    }
}

SdlGamePads::~SdlGamePads() { stop(); }

// A failed start leaves started false, so stop then has nothing to undo and a later start tries
// again.
void SdlGamePads::start() {
    if (started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "game pads unavailable (%s)\n", SDL_GetError());
        return;
    }
    started = true;
}

// The controllers are closed while their subsystem still runs. The started check lets the
// destructor follow an explicit stop without quitting the subsystem twice.
void SdlGamePads::stop() {
    if (!started) return;
    for (const std::unique_ptr<Pad>& pad : pads) SDL_GameControllerClose(pad->controller);
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

int SdlGamePads::lookIntervalMs() const {
    constexpr int kWhileOpenMs = 20;
    constexpr int kForPlugMs = 250;
    if (!started) return -1;
    return pads.empty() ? kForPlugMs : kWhileOpenMs;
}

SdlGamePads::Pad* SdlGamePads::find(SDL_JoystickID id) {
    for (const std::unique_ptr<Pad>& pad : pads) {
        if (pad->id == id) return pad.get();
    }
    return nullptr;
}

// The held keys are let go before the pad is erased, since the record of them goes with it. An id
// that is not in the list makes no keys.
void SdlGamePads::drop(SDL_JoystickID id, std::vector<HostEvent>& made) {
    const auto gone = std::find_if(pads.begin(), pads.end(),
                                   [id](const std::unique_ptr<Pad>& pad) { return pad->id == id; });
    if (gone == pads.end()) return;
    (*gone)->keys.releaseAll(made);
    SDL_GameControllerClose((*gone)->controller);
    pads.erase(gone);
}

bool SdlGamePads::handle(const SDL_Event& event, std::deque<HostEvent>& keys) {
    std::vector<HostEvent> made;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // which: the device index; the pad is known by its joystick's instance id.
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) break;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (find(id)) {
            // SDL counts the opens of one controller, so this gives back only the extra one and
            // the listed pad stays open.
            SDL_GameControllerClose(controller);  // already open
            break;
        }
        auto pad = std::make_unique<Pad>();
        pad->controller = controller;
        pad->id = id;
        pads.push_back(std::move(pad));
        break;
    }
    // Here which is already the instance id, not a device index as in the added event.
    case SDL_CONTROLLERDEVICEREMOVED: drop(event.cdevice.which, made); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Pad* pad = find(event.cbutton.which)) {
            pad->keys.button(padButtonOf(event.cbutton.button),
                             event.type == SDL_CONTROLLERBUTTONDOWN, made);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = find(event.caxis.which)) {
            pad->keys.axis(padAxisOf(event.caxis.axis), event.caxis.value, made);
        }
        break;
    default: return false;
    }
    // Reached for each pad event, even one that made no keys; the new keys go behind those already
    // waiting.
    keys.insert(keys.end(), made.begin(), made.end());
    return true;
}

}  // namespace zoop
