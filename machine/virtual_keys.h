// Virtual-key codes: the numbers the window procedure receives for keys and passes
// to a machine's bindings. The same codes on every platform (the SDL backend maps
// its key symbols onto them). Digits and letters are their ASCII codes.
#pragma once

namespace zoop {

enum VirtualKey : int {
    kKeyControl = 17,
    kKeyEscape = 27,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyZero = 48,     // '0'; '1' to '9' follow
    kKeyOne = 49,      // '1', which also applies the binding of '3'
    kKeyThree = 51,    // '3', reached only through '1'
    kKeyLetterA = 65,  // 'A'; 'B' to 'Z' follow
};

constexpr int digitKey(int digit) { return kKeyZero + digit; }
constexpr int letterKey(char upperCaseLetter) { return upperCaseLetter; }

}  // namespace zoop
