// What a player is told: the options, the keys every program has and the settings file,
// written once here and shown by each program's --help (shell/command_line.h), by
// ./zoop help, README.TXT and the manual pages (tools/docs fills them in from these).
//
//     text += optionsHelp(userRomFolderShown("quarble"));
//     text += playerKeysHelp();
//     text += settingsFileHelp("~/.config/zoop/zoop.ini");
#pragma once

#include <string>
#include <string_view>

namespace zoop {

// The options, a line or more each ("  --zoom N      the window N times larger, ...");
// userRoms: the player's own ROM folder as --user-roms names it.
std::string optionsHelp(std::string_view userRoms);

// The keys and the mouse of every program (a board's own keys are its help.txt), the
// game pad, and how a window that cannot be reached is shown again.
std::string playerKeysHelp();

// Where the settings are read from (file: the path as shown), its sections, its keys
// (settingsHelp of shell/settings.h, with forWindows in a Windows user's words) and
// what becomes of a line that cannot be taken.
std::string settingsFileHelp(std::string_view file, bool forWindows = false);

}  // namespace zoop
