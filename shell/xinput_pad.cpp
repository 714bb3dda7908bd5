#include "shell/xinput_pad.h"

#include <array>

namespace zoop {

namespace {

struct ButtonRow {
    uint16_t bit;
    PadButton button;
};

constexpr std::array<ButtonRow, 8> kButtons = {{
    {kXInputDpadUp, PadButton::dpadUp},
    {kXInputDpadDown, PadButton::dpadDown},
    {kXInputDpadLeft, PadButton::dpadLeft},
    {kXInputDpadRight, PadButton::dpadRight},
    {kXInputStart, PadButton::start},
    {kXInputBack, PadButton::back},
    {kXInputA, PadButton::south},
    {kXInputB, PadButton::east},
}};

}  // namespace

void applyXInputState(const XInputPadState& before, const XInputPadState& now, GamePadKeys& keys,
                      std::vector<HostEvent>& events) {
    // Presses before releases: a poll that sees A let go and B pressed keeps Ctrl down.
    for (const bool down : {true, false}) {
        for (const ButtonRow& row : kButtons) {
            const bool isDown = (now.buttons & row.bit) != 0;
            const bool wasDown = (before.buttons & row.bit) != 0;
            if (isDown == down && isDown != wasDown) keys.button(row.button, down, events);
        }
    }
    if (now.thumbLX != before.thumbLX) keys.axis(PadAxis::leftX, now.thumbLX, events);
    // Up is negative for GamePadKeys; -(-32768) is kept inside the axis's range.
    if (now.thumbLY != before.thumbLY) {
        keys.axis(PadAxis::leftY, now.thumbLY == -32768 ? 32767 : -now.thumbLY, events);
    }
}

}  // namespace zoop
