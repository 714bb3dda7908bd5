#include "shell/host/sdl/instance_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "shell/host/sdl/child_guard.h"

namespace zoop {

namespace {

constexpr mode_t kOwnFolderMode = 0700;
constexpr mode_t kLockFileMode = 0600;

// A class name becomes part of a file name: letters, digits and '_' only.
std::string fileSafe(std::string_view className) {
    std::string out;
    for (char c : className) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_';
        out += plain ? c : '_';
    }
    return out;
}

// A descriptor closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    int get() const { return fd; }
    int release() { return std::exchange(fd, -1); }
    bool valid() const { return fd >= 0; }

private:
    int fd = -1;
};

// What went wrong at each place tried, gathered into one line for the user.
struct Attempt {
    std::string& why;
    void fail(const std::string& where, const std::string& reason) {
        if (!why.empty()) why += "; ";
        why += where + ": " + reason;
    }
    void failErrno(const std::string& where) { fail(where, std::strerror(errno)); }
};

// Opens a folder, following a link only when told to, and keeps it only when it
// belongs to this user and nobody else may write in it.
Descriptor openOwnFolder(int parent, const std::string& name, const std::string& shown,
                         bool followLink, Attempt& attempt) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    Descriptor folder(openat(parent, name.c_str(), flags));
    if (!folder.valid()) {
        // A link, or anything that is not a folder, at a name that must be a folder.
        if (errno == ELOOP || errno == ENOTDIR) {
            attempt.fail(shown, "not a folder");
        } else {
            attempt.failErrno(shown);
        }
        return Descriptor();
    }
    struct stat info {};
    if (fstat(folder.get(), &info) != 0) {
        attempt.failErrno(shown);
        return Descriptor();
    }
    if (info.st_uid != geteuid()) {
        attempt.fail(shown, "a folder of another user");
        return Descriptor();
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        attempt.fail(shown, "other users may write in it");
        return Descriptor();
    }
    return folder;
}

// The same, made first (mode 0700) when it does not exist.
Descriptor makeOwnFolder(int parent, const std::string& name, const std::string& shown,
                         Attempt& attempt) {
    if (mkdirat(parent, name.c_str(), kOwnFolderMode) != 0 && errno != EEXIST) {
        attempt.failErrno(shown);
        return Descriptor();
    }
    return openOwnFolder(parent, name, shown, false, attempt);
}

// A folder that can hold the lock, and the lock file's name in it.
struct LockFolder {
    Descriptor folder;  // not valid: this place cannot hold it
    std::string path;
    std::string fileName;
};

// The runtime folder itself, when it is the user's own.
LockFolder runtimeLockFolder(const std::string& runtime, std::string fileName, Attempt& attempt) {
    if (runtime.empty()) return {};
    return {openOwnFolder(AT_FDCWD, runtime, runtime, true, attempt), runtime, std::move(fileName)};
}

// .cache/zoop in the home folder. A link in the home was made by the user, since
// nobody else may write there; the folder of the program's own is never a link.
LockFolder homeLockFolder(const std::string& home, std::string fileName, Attempt& attempt) {
    if (home.empty()) return {};
    const Descriptor homeFolder = openOwnFolder(AT_FDCWD, home, home, true, attempt);
    if (!homeFolder.valid()) return {};
    const std::string cachePath = home + "/.cache";
    if (mkdirat(homeFolder.get(), ".cache", kOwnFolderMode) != 0 && errno != EEXIST) {
        attempt.failErrno(cachePath);
        return {};
    }
    const Descriptor cache = openOwnFolder(homeFolder.get(), ".cache", cachePath, true, attempt);
    if (!cache.valid()) return {};
    const std::string ownPath = cachePath + "/zoop";
    return {makeOwnFolder(cache.get(), "zoop", ownPath, attempt), ownPath, std::move(fileName)};
}

// zoop-<uid> in the temporary folder that all users share: only a folder that this
// user made there is trusted.
LockFolder tempLockFolder(const std::string& temp, std::string fileName, Attempt& attempt) {
    if (temp.empty()) return {};
    const Descriptor shared(open(temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!shared.valid()) {
        attempt.failErrno(temp);
        return {};
    }
    const std::string name = "zoop-" + std::to_string(geteuid());
    const std::string ownPath = temp + "/" + name;
    return {makeOwnFolder(shared.get(), name, ownPath, attempt), ownPath, std::move(fileName)};
}

}  // namespace

InstanceLockPlaces InstanceLockPlaces::fromEnvironment() {
    const auto absolute = [](const char* value) {
        return value && value[0] == '/' ? std::string(value) : std::string();
    };
    InstanceLockPlaces places;
    places.runtimeFolder = absolute(std::getenv("XDG_RUNTIME_DIR"));
    places.homeFolder = absolute(std::getenv("HOME"));
    if (places.homeFolder.empty()) {
        if (const passwd* user = getpwuid(geteuid())) places.homeFolder = absolute(user->pw_dir);
    }
    places.tempFolder = absolute(std::getenv("TMPDIR"));
    if (places.tempFolder.empty()) places.tempFolder = "/tmp";
    return places;
}

InstanceLockResult InstanceLock::acquire(std::string_view className,
                                         const InstanceLockPlaces& places, std::string& why) {
    why.clear();
    Attempt attempt{why};
    const std::string safe = fileSafe(className);
    const LockFolder folders[] = {
        runtimeLockFolder(places.runtimeFolder, "zoop-" + safe + ".lock", attempt),
        homeLockFolder(places.homeFolder, safe + ".lock", attempt),
        tempLockFolder(places.tempFolder, safe + ".lock", attempt),
    };
    for (const LockFolder& place : folders) {
        if (!place.folder.valid()) continue;
        const std::string path = place.path + "/" + place.fileName;
        // No O_TRUNC: an existing file keeps its bytes. O_NOFOLLOW: a link is refused,
        // not followed. O_NONBLOCK: a FIFO cannot hold the start-up.
        Descriptor file(openat(place.folder.get(), place.fileName.c_str(),
                               O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                               kLockFileMode));
        if (!file.valid()) {
            if (errno == ELOOP) {
                attempt.fail(path, "a link");
            } else {
                attempt.failErrno(path);
            }
            continue;
        }
        struct stat info {};
        if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
            attempt.fail(path, "not a regular file of this user");
            continue;
        }
        lockPath = path;
        if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            keepFromChildProcesses(file.get());
            fd = file.release();
            return InstanceLockResult::acquired;
        }
        if (errno == EWOULDBLOCK) return InstanceLockResult::heldElsewhere;
        attempt.failErrno(path);
        lockPath.clear();
    }
    if (why.empty()) why = "no folder to hold it";
    return InstanceLockResult::unavailable;
}

InstanceLock::~InstanceLock() {
    if (fd < 0) return;
    forgetFromChildProcesses(fd);
    close(fd);
}

}  // namespace zoop
