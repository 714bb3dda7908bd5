// SDL keys become the Windows virtual-key numbers that the bindings use.
#include <gtest/gtest.h>

#include <SDL2/SDL_keyboard.h>

#include "shell/host/sdl/key_map.h"

namespace zoop {
namespace {

TEST(KeyMap, BindableKeysGetTheirWindowsNumbers) {
    const struct {
        SDL_Keycode key;
        int virtualKey;
    } cases[] = {
        {SDLK_LEFT, 37},   {SDLK_UP, 38},      {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
        {SDLK_0, 48},      {SDLK_5, 53},       {SDLK_9, 57},     {SDLK_LCTRL, 17},
        {SDLK_RCTRL, 17},  {SDLK_ESCAPE, 27},  {SDLK_a, 65},     {SDLK_z, 90},
        {SDLK_SPACE, 32},  {SDLK_RETURN, 13},  {SDLK_F1, 112},   {SDLK_KP_5, 101},
        {SDLK_APPLICATION, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualKeyOf(c.key), c.virtualKey) << SDL_GetKeyName(c.key);
    }
}

}  // namespace
}  // namespace zoop
