// The user's folders as user-dirs.dirs names them (the file xdg-user-dirs-update writes
// in the config folder, and xdg-user-dir reads as a shell would):
//
//     XDG_PICTURES_DIR="$HOME/Pictures"
//     XDG_DESKTOP_DIR="/data/My \"Desk\""
//
// A line is taken as the shell takes it, where its meaning is plain: blanks before the
// name, the value in double quotes, "$HOME" or "${HOME}" at its start for the home
// folder, a backslash before '$', '`', '"' or '\' for that character, nothing after
// the closing quote but blanks or a comment. A line the shell would expand further (any
// other '$' or '`'), or whose folder is not absolute, is passed over; the last line
// taken wins.
//
//     const std::string pictures = userDirOf(text, "PICTURES", "/home/me");  // "" if none
#pragma once

#include <string>
#include <string_view>

namespace zoop {

std::string userDirOf(std::string_view fileText, std::string_view name, std::string_view home);

}  // namespace zoop
