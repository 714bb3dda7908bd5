#include "shell/host/sdl/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zoop {

namespace {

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

}  // namespace

std::string InstanceLock::pathFor(std::string_view className, std::string_view folder) {
    if (!folder.empty()) return std::string(folder) + "/" + fileSafe(className) + ".lock";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        return std::string(runtime) + "/zoop-" + fileSafe(className) + ".lock";
    }
    return "/tmp/zoop-" + std::to_string(getuid()) + "-" + fileSafe(className) + ".lock";
}

InstanceLockResult InstanceLock::acquire(std::string_view className, std::string_view folder,
                                         std::string& error) {
    lockPath = pathFor(className, folder);
    // No O_TRUNC: an existing file keeps its bytes. O_NOFOLLOW: a link is refused, not
    // followed. O_NONBLOCK: a planted FIFO cannot hold the start-up.
    const int opened = open(lockPath.c_str(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (opened < 0) {
        error = lockPath + ": " + std::strerror(errno);
        return InstanceLockResult::unavailable;
    }
    struct stat info {};
    if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        error = lockPath + ": not a regular file of this user";
        close(opened);
        return InstanceLockResult::unavailable;
    }
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(opened);
        if (cause == EWOULDBLOCK) return InstanceLockResult::heldElsewhere;
        error = lockPath + ": " + std::strerror(cause);
        return InstanceLockResult::unavailable;
    }
    fd = opened;
    return InstanceLockResult::acquired;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) close(fd);
}

}  // namespace zoop
