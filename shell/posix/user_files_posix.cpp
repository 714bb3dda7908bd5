#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "shell/user_dirs.h"
#include "shell/user_files.h"

namespace zoop {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty without a home.
std::string configHome() {
    // A relative value counts as unset, since it would name a different folder from each working
    // directory.
    if (std::string set = environment("XDG_CONFIG_HOME"); !set.empty() && set.front() == '/') {
        return set;
    }
    const std::string home = environment("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

// XDG_PICTURES_DIR of user-dirs.dirs, as xdg-user-dir reads it (shell/user_dirs.h).
std::string picturesOfUserDirs(const std::string& home) {
    const std::string config = configHome();
    if (config.empty()) return "";
    std::ifstream file(config + "/user-dirs.dirs", std::ios::binary);
    if (!file) return "";
    std::string text;
    // A file of this kind is a few hundred bytes; a larger one is read in part.
    constexpr size_t kMaxBytes = 64 * 1024;
    text.resize(kMaxBytes);
    file.read(text.data(), static_cast<std::streamsize>(kMaxBytes));
    text.resize(static_cast<size_t>(file.gcount()));
    return userDirOf(text, "PICTURES", home);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the view shrinks by what was taken; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string homeFolder() { return environment("HOME"); }

std::string userDataFolder() {
    if (std::string set = environment("XDG_DATA_HOME"); !set.empty() && set.front() == '/') {
        return set;
    }
    const std::string home = environment("HOME");
    return home.empty() ? std::string() : home + "/.local/share";
}

bool enterFolder(const std::string& folder, std::string& error) {
    if (::chdir(folder.c_str()) == 0) return true;
    error = folder + ": " + std::strerror(errno);
    return false;
}

std::string settingsFilePath() {
    const std::string config = configHome();
    return config.empty() ? std::string() : config + "/zoop/zoop.ini";
}

std::string picturesFolder() {
    const std::string home = environment("HOME");
    if (home.empty()) return "";
    const std::string named = picturesOfUserDirs(home);
    return named.empty() ? home + "/Pictures" : named;
}

bool makeFolders(const std::string& folder, std::string& error) {
    // Starting at 1 passes over a leading slash: /a/b makes /a at index 2, then /a/b at index 4,
    // the end of the string.
    for (size_t at = 1; at <= folder.size(); ++at) {
        if (at < folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0777) == 0 || errno == EEXIST) continue;
        error = part + ": " + std::strerror(errno);
        return false;
    }
    // mkdir also reports EEXIST for a plain file of that name, so the last part is checked to be a
    // folder.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder + ": not a folder";
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    // A link is followed: the file it names is the one replaced.
    std::string target = path;
    if (char resolved[PATH_MAX]; ::realpath(path.c_str(), resolved)) target = resolved;
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    std::string made = target + ".new-XXXXXX";
    std::vector<char> name(made.begin(), made.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = folderOf(target) + ": " + std::strerror(errno);
        return false;
    }
    made = name.data();
    // errno is read into the message before unlink, which may change it.
    const auto fail = [&](const std::string& what) {
        error = what + ": " + std::strerror(errno);
        ::unlink(made.c_str());
        return false;
    };
    struct stat old {};
    // mkstemp creates the file for its owner alone; an existing target's permissions are carried
    // over before the swap.
    if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    // The bytes are flushed before the rename, or a crash could leave the new name on incomplete
    // content.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int why = errno;
        ::close(fd);
        errno = why;
        return fail(made);
    }
    if (::close(fd) != 0) return fail(made);
    if (::rename(made.c_str(), target.c_str()) != 0) return fail(target);
    // The rename itself reaches the disk with the folder.
    if (const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool FileLock::acquire(const std::string& path, std::string& error) {
    if (handle >= 0) return true;
    const std::string lockPath = path + ".lock";
    // No link followed, no waiting on a FIFO, nothing truncated: only a file of the
    // user's own at that name is a lock.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                          0600);
    if (fd < 0) {
        error = lockPath + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = lockPath + ": not a file";
        ::close(fd);
        return false;
    }
    constexpr long kPauseNs = 2000000;
    for (long waited = 0;; waited += kPauseNs / 1000000) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = lockPath + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (waited >= kFileLockWaitMs) {
            error = lockPath + ": held by another program for " +
                    std::to_string(kFileLockWaitMs / 1000) + " s";
            ::close(fd);
            return false;
        }
        const timespec pause{0, kPauseNs};
        ::nanosleep(&pause, nullptr);
    }
    handle = fd;
    return true;
}

FileLock::~FileLock() {
    if (handle >= 0) ::close(static_cast<int>(handle));  // the lock goes with it
}

CreateResult createNewFile(const std::string& path, std::string_view bytes, std::string& error) {
    // O_EXCL makes the test for an existing file and its creation one step, so two programs cannot
    // both claim the name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return CreateResult::exists;
        error = path + ": " + std::strerror(errno);
        return CreateResult::failed;
    }
    const bool written = writeAll(fd, bytes);
    // close may overwrite errno, so the reason of a failed write is kept first.
    const int why = errno;
    if (::close(fd) != 0 || !written) {
        error = path + ": " + std::strerror(written ? errno : why);
        ::unlink(path.c_str());
        return CreateResult::failed;
    }
    return CreateResult::created;
}

}  // namespace zoop
