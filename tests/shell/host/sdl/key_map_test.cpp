// SDL keys become the Windows virtual-key numbers that the bindings use.
#include <gtest/gtest.h>

#include <SDL2/SDL_keyboard.h>

#include "shell/host/sdl/key_map.h"

namespace zoop {
namespace {

TEST(KeyMap, BindableKeysGetTheirWindowsNumbers) {
    // Letters map to their capitals' numbers: SDLK_a is 97 in SDL but 65 here. Both Ctrl keys
    // share 17, keypad digits have numbers of their own (101 for 5, against 53 in the top row),
    // and a key without a number gives -1.
    const struct {
        SDL_Keycode key;
        int virtualKey;
    } cases[] = {
        {SDLK_LEFT, 37},        {SDLK_UP, 38},     {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
        {SDLK_0, 48},           {SDLK_5, 53},      {SDLK_9, 57},     {SDLK_LCTRL, 17},
        {SDLK_RCTRL, 17},       {SDLK_ESCAPE, 27}, {SDLK_a, 65},     {SDLK_z, 90},
        {SDLK_SPACE, 32},       {SDLK_RETURN, 13}, {SDLK_F1, 112},   {SDLK_KP_5, 101},
        {SDLK_APPLICATION, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualKeyOf(c.key), c.virtualKey) << SDL_GetKeyName(c.key);
    }
}

TEST(KeyMap, TheDigitRowGivesDigitsWhateverTheLayoutPrintsOnIt) {
    // These cases need the whole keysym, because the scancode decides for the digit row and the
    // keycode elsewhere. SDL_SCANCODE_1 gives 49 although the layout reports an ampersand, while
    // SDL_SCANCODE_A reported as q gives 81, the number of Q.
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode key;  // what the layout reports
        int virtualKey;
    } cases[] = {
        {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},  // a layout whose unshifted top row is symbols
        {SDL_SCANCODE_3, SDLK_QUOTEDBL, 51},  {SDL_SCANCODE_9, SDLK_9, 57},
        {SDL_SCANCODE_0, SDLK_0, 48},         {SDL_SCANCODE_A, SDLK_q, 81},  // letters by layout
        {SDL_SCANCODE_KP_1, SDLK_KP_1, 97},   {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
    };
    for (const auto& c : cases) {
        SDL_Keysym keysym{};
        keysym.scancode = c.scancode;
        keysym.sym = c.key;
        EXPECT_EQ(virtualKeyOf(keysym), c.virtualKey) << SDL_GetScancodeName(c.scancode);
    }
}

}  // namespace
}  // namespace zoop
