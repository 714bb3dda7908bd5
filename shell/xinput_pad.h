// A pad read through XInput as keys: the state polled now against the state before,
// through GamePadKeys. The button bits and stick axes are XInput's own (its stick's y
// grows upward). Windows only polls; the mapping itself is the same everywhere.
//
//     XInputPadState now{state.Gamepad.wButtons, state.Gamepad.sThumbLX, state.Gamepad.sThumbLY};
//     applyXInputState(before, now, keys, events);   before = now;
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_pad.h"

namespace zoop {

struct XInputPadState {
    uint16_t buttons = 0;
    int16_t thumbLX = 0;
    int16_t thumbLY = 0;
    bool operator==(const XInputPadState&) const = default;
};

// XInput's button bits.
enum XInputButton : uint16_t {
    kXInputDpadUp = 0x0001,
    kXInputDpadDown = 0x0002,
    kXInputDpadLeft = 0x0004,
    kXInputDpadRight = 0x0008,
    kXInputStart = 0x0010,
    kXInputBack = 0x0020,
    kXInputA = 0x1000,
    kXInputB = 0x2000,
};

void applyXInputState(const XInputPadState& before, const XInputPadState& now, GamePadKeys& keys,
                      std::vector<HostEvent>& events);

}  // namespace zoop
