// The game pads SDL's game controller support sees, as keys: each pad plugged in is
// opened (those there at the start come as plugged in too), its d-pad, stick and
// buttons go through GamePadKeys (shell/game_pad.h), and a pad pulled out lets go of
// every key it held.
//
//     SdlGamePads pads;  pads.start();                      // after SDL_Init
//     if (pads.handle(sdlEvent, keys)) ... keys: the HostEvents it made (maybe none)
#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <memory>
#include <vector>

#include "shell/game_pad.h"
#include "shell/host/host.h"

namespace zoop {

class SdlGamePads {
public:
    SdlGamePads() = default;
    ~SdlGamePads();
    SdlGamePads(const SdlGamePads&) = delete;
    SdlGamePads& operator=(const SdlGamePads&) = delete;

    // Starts SDL's game controller support; without it no pad is seen (said on
    // standard error) and the program plays on from the keyboard.
    void start();
    // Closes every pad and ends the support.
    void stop();
    // True when the event is a pad's; its key events are added to keys.
    bool handle(const SDL_Event& event, std::deque<HostEvent>& keys);
    // How long the message loop may wait before SDL looks at the pads again (their
    // events do not come over the display connection): -1, no limit, without game
    // controller support; a frame period while a pad is open; a quarter second while
    // none is, so that one plugged in is seen within that.
    int lookIntervalMs() const;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        GamePadKeys keys;
    };
    Pad* find(SDL_JoystickID id);
    void drop(SDL_JoystickID id, std::vector<HostEvent>& made);

    bool started = false;
    std::vector<std::unique_ptr<Pad>> pads;
};

// SDL's button and axis numbers as the pad's parts.
PadButton padButtonOf(uint8_t sdlButton);
PadAxis padAxisOf(uint8_t sdlAxis);

}  // namespace zoop
