// SDL key codes to the Windows virtual-key numbers the bindings use.
#pragma once

#include <SDL2/SDL_keyboard.h>

namespace zoop {

// The virtual-key number of an SDL key, or -1 when it has none.
int virtualKeyOf(SDL_Keycode key);

// The virtual-key number of a pressed key. The digit row gives '0' to '9' by its
// position, whatever the keyboard layout prints on it (on some layouts the unshifted
// top row types symbols); every other key goes by virtualKeyOf.
int virtualKeyOf(const SDL_Keysym& keysym);

}  // namespace zoop
