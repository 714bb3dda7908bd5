// The game pads of XInput, the system's own DLL (loaded when the program starts;
// without it there are no pads): up to four, polled by the message loop, as keys
// through applyXInputState (shell/xinput_pad.h). A pad plugged in is found within a
// second; one pulled out lets go of every key it held.
//
//     XInputPads pads;
//     if (pads.available()) pads.poll(GetTickCount(), events);
//     MsgWaitForMultipleObjects(0, nullptr, FALSE, pads.msUntilNextPoll(now), QS_ALLINPUT);
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "shell/game_pad.h"
#include "shell/xinput_pad.h"

namespace zoop {

class XInputPads {
public:
    XInputPads();
    ~XInputPads();
    XInputPads(const XInputPads&) = delete;
    XInputPads& operator=(const XInputPads&) = delete;

    bool available() const { return getState != nullptr; }
    void poll(DWORD nowMs, std::vector<HostEvent>& events);
    // How long the message loop may wait before the next poll.
    DWORD msUntilNextPoll(DWORD nowMs) const;

    static constexpr DWORD kPollMs = 10;       // a connected pad, between looks
    static constexpr DWORD kLookForMs = 1000;  // a free slot, between looks

private:
    struct Slot {
        bool connected = false;
        DWORD nextLook = 0;
        XInputPadState state;
        GamePadKeys keys;
    };
    using GetState = DWORD(WINAPI*)(DWORD, void*);

    HMODULE library = nullptr;
    GetState getState = nullptr;
    std::array<Slot, 4> slots{};
};

}  // namespace zoop
