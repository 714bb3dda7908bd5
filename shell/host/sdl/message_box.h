// The message box of the SDL host, apart from SDL itself: the text as the box shows it,
// and the desktop's own dialog programs for when SDL cannot show its box (its X11 box
// needs X core fonts that a desktop may lack).
//
//     const std::string shown = wrapForBox(text, kBoxColumns);
//     if (SDL_ShowSimpleMessageBox(0, caption, shown.c_str(), window) != 0 &&
//         !showWithDialogProgram(caption, shown))
//         std::fprintf(stderr, "%s: %s\n", caption, text);
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zoop {

// Lines of a box hold at most this many characters, so that a box of the missing-ROM
// text fits a 640 x 480 screen.
constexpr std::size_t kBoxColumns = 60;

// The text with each line broken at spaces into lines of at most `columns` characters.
// Line breaks of the text stay; a word longer than a line stands on a line of its own;
// the spaces where a line is broken are dropped.
std::string wrapForBox(std::string_view text, std::size_t columns);

// The dialog programs tried, best first, each as the argument vector of one run that
// shows an error box with the caption and the text, literally, and one OK button.
std::vector<std::vector<std::string>> dialogCommands(std::string_view caption,
                                                     std::string_view text);

// Runs the dialog programs in turn, each found on PATH and started directly (no shell),
// until one has shown the box; returns when that box is closed, true. False when none
// could show it. A program that is killed (the host closing its boxes) counts as shown.
bool showWithDialogProgram(std::string_view caption, std::string_view text);

}  // namespace zoop
