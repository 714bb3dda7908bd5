// The player's own files: where the settings file and the pictures folder are, the
// two safe ways the programs write a file, and the lock that programs changing one
// file take around it. Each platform has its own source
// (shell/posix/user_files_posix.cpp, shell/win32/user_files_win32.cpp); paths are
// UTF-8.
//
//     FileLock lock;
//     if (lock.acquire(path, error)) { read path ...; replaceFile(path, text, error); }
//     createNewFile(picturesFolder() + "/shot.png", png, error);
#pragma once

#include <cstdint>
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

// The user's home folder ($HOME; on Windows the profile folder); empty when unknown.
std::string homeFolder();

// Where the user's own data of programs goes: $XDG_DATA_HOME, else ~/.local/share; on
// Windows the local application data folder. Empty without a home.
std::string userDataFolder();

// Makes the folder the process's current folder.
bool enterFolder(const std::string& folder, std::string& error);

// Makes the folder and the folders above it that are missing.
bool makeFolders(const std::string& folder, std::string& error);

// Replaces the file's contents at once: a new file beside it is written and flushed to
// the disk, then renamed over it. A crash or a full disk leaves the old file whole.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

// An exclusive lock on the file "<path>.lock" beside a file (made when missing, never
// removed), held while the object lives. Every program that changes the file holds it
// from its read to its replace, so that none of them writes over what another has
// just written. A lock held elsewhere is waited for, up to kFileLockWaitMs; then
// acquire() fails and says why. The kernel (or Windows) lets go of it when the process
// ends, however it ends.
inline constexpr int kFileLockWaitMs = 10000;
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool acquire(const std::string& path, std::string& error);

private:
    intptr_t handle = -1;  // a descriptor, or a Windows HANDLE
};

enum class CreateResult { created, exists, failed };
// Writes a file that must not exist yet; an existing file is left alone (exists).
CreateResult createNewFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace zoop
