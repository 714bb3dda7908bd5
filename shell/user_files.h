// The player's own files: where the settings file and the pictures folder are, and
// the two safe ways the programs write a file. Each platform has its own source
// (shell/posix/user_files_posix.cpp, shell/win32/user_files_win32.cpp); paths are
// UTF-8.
//
//     replaceFile(settingsFilePath(), text, error);   // the old file or the new, whole
//     createNewFile(picturesFolder() + "/shot.png", png, error);
#pragma once

#include <string>
#include <string_view>

namespace zoop {

// $XDG_CONFIG_HOME/zoop/zoop.ini, else ~/.config/zoop/zoop.ini; on Windows
// %APPDATA%\Zoop\zoop.ini. Empty when the platform names no such folder.
std::string settingsFilePath();

// The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs (what xdg-user-dir
// PICTURES prints), else ~/Pictures; on Windows the Pictures known folder. Empty when
// there is no home.
std::string picturesFolder();

// Makes the folder and the folders above it that are missing.
bool makeFolders(const std::string& folder, std::string& error);

// Replaces the file's contents at once: a new file beside it is written and flushed to
// the disk, then renamed over it. A crash or a full disk leaves the old file whole.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

enum class CreateResult { created, exists, failed };
// Writes a file that must not exist yet; an existing file is left alone (exists).
CreateResult createNewFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace zoop
