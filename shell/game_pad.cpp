/*
 * Turns pad buttons and stick positions into key events. Several inputs can hold one key, so
 * heldBy keeps a bit per source, and hold() emits an event only when a key's first source arrives
 * or its last one leaves. Buttons and axes both go through hold(); releaseAll clears the same bits
 * directly.
 */
#include "shell/game_pad.h"

#include <algorithm>

#include "machine/virtual_keys.h"

namespace zoop {

namespace {

// What holds a key.
enum Source : uint32_t {
    kDpad = 1u << 0,
    kStick = 1u << 1,
    // South and east need a bit each because both hold Ctrl: letting one go must not release the
    // other. Start and Back hold different keys, so they can share kButton.
    kSouth = 1u << 2,
    kEast = 1u << 3,
    kButton = 1u << 4,
};

}  // namespace

void GamePadKeys::hold(int key, uint32_t source, bool down, std::vector<HostEvent>& events) {
    const auto slot = std::find(kKeys.begin(), kKeys.end(), key);
    if (slot == kKeys.end()) return;
    uint32_t& held = heldBy[static_cast<size_t>(slot - kKeys.begin())];
    const bool wasDown = held != 0;
    held = down ? (held | source) : (held & ~source);
    // Repeated reports of the same state, or a second source on a held key, leave this unchanged
    // and add no event.
    if (wasDown != (held != 0)) {
        events.push_back({held != 0 ? HostEventType::keyDown : HostEventType::keyUp, key});
    }
}

void GamePadKeys::button(PadButton button, bool down, std::vector<HostEvent>& events) {
    switch (button) {
    case PadButton::dpadUp: hold(kKeyUp, kDpad, down, events); break;
    case PadButton::dpadDown: hold(kKeyDown, kDpad, down, events); break;
    case PadButton::dpadLeft: hold(kKeyLeft, kDpad, down, events); break;
    case PadButton::dpadRight: hold(kKeyRight, kDpad, down, events); break;
    case PadButton::south: hold(kKeyControl, kSouth, down, events); break;
    case PadButton::east: hold(kKeyControl, kEast, down, events); break;
    case PadButton::start: hold(kKeyOne, kButton, down, events); break;
    case PadButton::back: hold(digitKey(2), kButton, down, events); break;
    case PadButton::other: break;
    }
}

void GamePadKeys::axis(PadAxis axis, int value, std::vector<HostEvent>& events) {
    if (axis == PadAxis::other) return;
    const int lowKey = axis == PadAxis::leftX ? kKeyLeft : kKeyUp;
    const int highKey = axis == PadAxis::leftX ? kKeyRight : kKeyDown;
    // The search result is used unchecked, so the key must be one of kKeys.
    const auto stickHolds = [this](int key) {
        const auto slot = std::find(kKeys.begin(), kKeys.end(), key);
        return (heldBy[static_cast<size_t>(slot - kKeys.begin())] & kStick) != 0;
    };
    // Past the press travel a direction goes down; it goes up only back inside the
    // release travel, so a stick resting near the edge does not flutter.
    const auto directionHeld = [&](int key, int travel) {
        // A travel of 13000 keeps a held direction down but does not press a released one.
        return stickHolds(key) ? travel > kStickReleaseTravel : travel > kStickPressTravel;
    };
    // Negated so that left and up also count as positive travel.
    const bool low = directionHeld(lowKey, -value);
    const bool high = directionHeld(highKey, value);
    // The direction let go comes first.
    if (!low) hold(lowKey, kStick, false, events);
    if (!high) hold(highKey, kStick, false, events);
    if (low) hold(lowKey, kStick, true, events);
    if (high) hold(highKey, kStick, true, events);
}

void GamePadKeys::releaseAll(std::vector<HostEvent>& events) {
    for (size_t index = 0; index < kKeys.size(); ++index) {
        if (heldBy[index] == 0) continue;
        heldBy[index] = 0;
        events.push_back({HostEventType::keyUp, kKeys[index]});
    }
}

}  // namespace zoop
