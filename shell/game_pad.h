// A game pad as keys: the d-pad and the left stick are the arrow keys, the south and
// east buttons Ctrl, Start '1' and Back '2'. The keys go through the same window
// procedure and bindings as the keyboard's (so Start, as '1', also applies '3'). A key
// stays down while any of its buttons or its stick direction holds it. Each host turns
// its pad's buttons and axes into these calls (SDL's game controller, XInput).
//
//     GamePadKeys pad;
//     std::vector<HostEvent> events;
//     pad.button(PadButton::dpadLeft, true, events);   // -> keyDown 37
//     pad.axis(PadAxis::leftX, 30000, events);         // -> keyDown 39 (after 37's keyUp
//                                                      //    only once the d-pad lets go)
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shell/host/host.h"

namespace zoop {

enum class PadButton { dpadUp, dpadDown, dpadLeft, dpadRight, south, east, start, back, other };
enum class PadAxis { leftX, leftY, other };

// The stick's travel (of 32767) past which a direction is pressed, and back inside
// which it is let go again.
inline constexpr int kStickPressTravel = 16000;
inline constexpr int kStickReleaseTravel = 12000;

class GamePadKeys {
public:
    void button(PadButton button, bool down, std::vector<HostEvent>& events);
    // value: -32768 (left, up) to 32767 (right, down).
    void axis(PadAxis axis, int value, std::vector<HostEvent>& events);
    // Every key still held goes up: the pad was unplugged.
    void releaseAll(std::vector<HostEvent>& events);

    // The keys in the order of heldBy.
    static constexpr std::array<int, 7> kKeys = {37, 38, 39, 40, 17, '1', '2'};

private:
    void hold(int key, uint32_t source, bool down, std::vector<HostEvent>& events);

    std::array<uint32_t, kKeys.size()> heldBy{};  // per key: the sources holding it
};

// The help text's lines on the pad.
inline constexpr const char* kGamePadHelp =
    "A game pad: the d-pad and the left stick are the arrow keys, the south and east\n"
    "buttons (A and B) Ctrl, Start '1' and Back '2'. Plug it in or out at any time.\n";

}  // namespace zoop
