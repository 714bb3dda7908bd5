/*
 * Finds a key's number in up to three steps: the digit row by its position on the keyboard, then
 * letters, digits and F1 to F12 by arithmetic on SDL's consecutive codes, then the rest by a
 * search of a fixed table. A key found nowhere gives -1, which translateSdlEvent takes as a key to
 * leave out.
 */
#include "shell/host/sdl/key_map.h"

#include <array>

namespace zoop {

namespace {

// Several SDL keys may share one number, as both Shift keys give 16. The array's size must equal
// its count of rows: a spare row would be all zeros and match key code 0, giving 0 instead of -1.
struct KeyRow {
    SDL_Keycode sdl;
    int virtualKey;
};

// clang-format off
constexpr std::array<KeyRow, 52> kNamedKeys = {{
    // SDL key           VK      SDL key            VK
    {SDLK_BACKSPACE,      8},   {SDLK_TAB,           9},
    {SDLK_RETURN,        13},   {SDLK_KP_ENTER,     13},
    {SDLK_LSHIFT,        16},   {SDLK_RSHIFT,       16},
    {SDLK_LCTRL,         17},   {SDLK_RCTRL,        17},
    {SDLK_LALT,          18},   {SDLK_RALT,         18},
    {SDLK_PAUSE,         19},   {SDLK_CAPSLOCK,     20},
    {SDLK_ESCAPE,        27},   {SDLK_SPACE,        32},
    {SDLK_PAGEUP,        33},   {SDLK_PAGEDOWN,     34},
    {SDLK_END,           35},   {SDLK_HOME,         36},
    {SDLK_LEFT,          37},   {SDLK_UP,           38},
    {SDLK_RIGHT,         39},   {SDLK_DOWN,         40},
    {SDLK_INSERT,        45},   {SDLK_DELETE,       46},
    {SDLK_KP_0,          96},   {SDLK_KP_1,         97},
    {SDLK_KP_2,          98},   {SDLK_KP_3,         99},
    {SDLK_KP_4,         100},   {SDLK_KP_5,        101},
    {SDLK_KP_6,         102},   {SDLK_KP_7,        103},
    {SDLK_KP_8,         104},   {SDLK_KP_9,        105},
    {SDLK_KP_MULTIPLY,  106},   {SDLK_KP_PLUS,     107},
    {SDLK_KP_MINUS,     109},   {SDLK_KP_PERIOD,   110},
    {SDLK_KP_DIVIDE,    111},   {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK,   145},   {SDLK_SEMICOLON,   186},
    {SDLK_EQUALS,       187},   {SDLK_COMMA,       188},
    {SDLK_MINUS,        189},   {SDLK_PERIOD,      190},
    {SDLK_SLASH,        191},   {SDLK_BACKQUOTE,   192},
    {SDLK_LEFTBRACKET,  219},   {SDLK_BACKSLASH,   220},
    {SDLK_RIGHTBRACKET, 221},   {SDLK_QUOTE,       222},
}};
// clang-format on

constexpr int kFirstFunctionKey = 112;  // F1

}  // namespace

// SDLK_c gives 65 + 2 = 67 and SDLK_F5 gives 112 + 4 = 116.
int virtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return kFirstFunctionKey + (key - SDLK_F1);
    for (const KeyRow& row : kNamedKeys) {
        if (row.sdl == key) return row.virtualKey;
    }
    return -1;
}

int virtualKeyOf(const SDL_Keysym& keysym) {
    // SDL numbers the digit row 1, 2, ... 9, 0.
    if (keysym.scancode >= SDL_SCANCODE_1 && keysym.scancode <= SDL_SCANCODE_9) {
        return '1' + (keysym.scancode - SDL_SCANCODE_1);
    }
    // Zero needs its own case because its scancode follows that of 9: the sum above would give '1'
    // + 9, which is ':'. Keypad digits have other scancodes and go on to the table.
    if (keysym.scancode == SDL_SCANCODE_0) return '0';
    return virtualKeyOf(keysym.sym);
}

}  // namespace zoop
