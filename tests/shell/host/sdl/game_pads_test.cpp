// SDL's game controller support seen through SdlGamePads, with SDL's virtual
// joystick standing in for a pad: plugged in while running, its d-pad, buttons and
// stick as keys, and pulled out with a button held.
#include "shell/host/sdl/game_pads.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace zoop {
namespace {

class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        // No window here: the events of a pad arrive without the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
        pads.start();
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        pads.stop();
        SDL_Quit();
    }

    void plugIn() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }
    void pullOut() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(device);
    }

    // What the pads made of SDL's events since the last call, as "+37 -37 ...".
    std::string keys() {
        SDL_PumpEvents();
        std::deque<HostEvent> made;
        for (SDL_Event event; SDL_PollEvent(&event);) pads.handle(event, made);
        std::string text;
        for (const HostEvent& key : made) {
            if (!text.empty()) text += ' ';
            text += key.type == HostEventType::keyDown ? '+' : '-';
            text += std::to_string(key.key);
        }
        return text;
    }

    SdlGamePads pads;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPad, ItsButtonsAndStickAreTheKeys) {
    EXPECT_EQ(keys(), "");
    plugIn();
    EXPECT_EQ(keys(), "");  // taken, nothing held
    struct Case {
        int button;  // an SDL_GameControllerButton, or -1 for the stick
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, "+39"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, "-39"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 1, "+38"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, "-38"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, "+40"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, "-40"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, "+37"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, "-37"},
        {SDL_CONTROLLER_BUTTON_A, 1, "+17"},
        {SDL_CONTROLLER_BUTTON_B, 1, ""},
        {SDL_CONTROLLER_BUTTON_A, 0, ""},
        {SDL_CONTROLLER_BUTTON_B, 0, "-17"},
        {SDL_CONTROLLER_BUTTON_START, 1, "+49"},
        {SDL_CONTROLLER_BUTTON_START, 0, "-49"},
        {SDL_CONTROLLER_BUTTON_BACK, 1, "+50"},
        {SDL_CONTROLLER_BUTTON_BACK, 0, "-50"},
        {SDL_CONTROLLER_BUTTON_X, 1, ""},
        {-1, -32768, "+37"},
        {-1, 32767, "-37 +39"},
        {-1, 0, "-39"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.button) + " " + std::to_string(test.value));
        if (test.button >= 0) {
            ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, test.button, test.value), 0);
        } else {
            ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, test.value),
                      0);
        }
        EXPECT_EQ(keys(), test.expected);
    }
}

TEST_F(VirtualPad, PulledOutItLetsGoAndPluggedInAgainItPlays) {
    plugIn();
    keys();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    // Buttons of one update come in SDL's order of its buttons.
    EXPECT_EQ(keys(), "+49 +37");
    pullOut();
    EXPECT_EQ(keys(), "-49 -37");
    plugIn();
    EXPECT_EQ(keys(), "");
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    EXPECT_EQ(keys(), "+40");
}

}  // namespace
}  // namespace zoop
