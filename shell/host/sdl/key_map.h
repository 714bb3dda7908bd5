// SDL key codes to the Windows virtual-key numbers the bindings use.
#pragma once

#include <SDL2/SDL_keycode.h>

namespace zoop {

// The virtual-key number of an SDL key, or -1 when it has none.
int virtualKeyOf(SDL_Keycode key);

}  // namespace zoop
