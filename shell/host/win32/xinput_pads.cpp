/*
 * Loads an XInput DLL at run time and turns the state of its pad slots into key events. Each poll
 * compares a slot's fresh state with the one kept from the poll before. poll() sets the nextLook
 * times that msUntilNextPoll() reads, so both must be given times from the same millisecond clock.
 */
#include "shell/host/win32/xinput_pads.h"

#include <xinput.h>

namespace zoop {

XInputPads::XInputPads() {
    // The newest first; each Windows since Vista has one of them.
    for (const char* name : {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}) {
        // The flag limits the search to the system directory, so a DLL of the same name beside the
        // program is not picked up.
        library = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (library) break;
    }
    if (!library) return;
    getState = reinterpret_cast<GetState>(
        reinterpret_cast<void*>(GetProcAddress(library, "XInputGetState")));
}

XInputPads::~XInputPads() {
    if (library) FreeLibrary(library);
}

void XInputPads::poll(DWORD nowMs, std::vector<HostEvent>& events) {
    if (!getState) return;
    for (DWORD index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        // Asking an empty slot is slow: only now and then.
        if (!slot.connected && static_cast<int32_t>(nowMs - slot.nextLook) < 0) continue;
        XINPUT_STATE state{};
        if (getState(index, &state) != ERROR_SUCCESS) {
            if (slot.connected) slot.keys.releaseAll(events);
            slot.connected = false;
            slot.state = {};
            slot.nextLook = nowMs + kLookForMs;
            continue;
        }
        slot.connected = true;
        const XInputPadState now{state.Gamepad.wButtons, state.Gamepad.sThumbLX,
                                 state.Gamepad.sThumbLY};
        applyXInputState(slot.state, now, slot.keys, events);
        slot.state = now;
    }
}

DWORD XInputPads::msUntilNextPoll(DWORD nowMs) const {
    DWORD wait = kLookForMs;
    for (const Slot& slot : slots) {
        if (slot.connected) return kPollMs;
        // A signed difference survives the wrap of the tick count: nextLook 0x00000010 less nowMs
        // 0xFFFFFFF0 leaves 32 ms.
        const auto left = static_cast<int32_t>(slot.nextLook - nowMs);
        if (left <= 0) return 0;
        if (static_cast<DWORD>(left) < wait) wait = static_cast<DWORD>(left);
    }
    return wait;
}

}  // namespace zoop
