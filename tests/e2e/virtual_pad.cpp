// A stand-in game pad for the end-to-end tests, loaded into a real program with
// LD_PRELOAD: SDL's virtual joystick inside the program, driven through the named pipe
// whose path is in ZOOP_TEST_PAD_FIFO. Each word written to the pipe is a command:
//
//     plug                 the pad is plugged in
//     unplug               and pulled out
//     press BUTTON         BUTTON: up, down, left, right, a, b, start, back
//     release BUTTON
//
// The program links the same SDL library, so the pad is the one its host sees. Nothing
// happens without the variable.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

const std::map<std::string, int> kButtons = {
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
};

void drive(const std::string& fifo) {
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    for (;;) {
        std::ifstream commands(fifo);  // waits for a writer
        for (std::string command, button; commands >> command;) {
            if (command == "plug" && !joystick) {
                device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                   SDL_CONTROLLER_AXIS_MAX,
                                                   SDL_CONTROLLER_BUTTON_MAX, 0);
                joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
                if (!joystick) std::fprintf(stderr, "virtual pad: %s\n", SDL_GetError());
            } else if (command == "unplug" && joystick) {
                SDL_JoystickClose(joystick);
                joystick = nullptr;
                SDL_JoystickDetachVirtual(device);
            } else if ((command == "press" || command == "release") && commands >> button) {
                const auto found = kButtons.find(button);
                if (joystick && found != kButtons.end()) {
                    SDL_JoystickSetVirtualButton(joystick, found->second, command == "press");
                }
            }
        }
    }
}

// Runs when the library is loaded, before the program's main; the thread is left to
// the process exit, wherever it waits.
__attribute__((constructor)) void startVirtualPad() {
    const char* fifo = std::getenv("ZOOP_TEST_PAD_FIFO");
    if (!fifo || !*fifo) return;
    std::thread(drive, std::string(fifo)).detach();
}

}  // namespace
