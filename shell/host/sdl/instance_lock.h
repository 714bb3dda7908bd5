// The single-instance lock of a program on a POSIX desktop: an exclusive flock on a
// file named after the window class, held for the life of the process (the kernel
// drops it when the process ends, however it ends).
//
// The file lives in the per-user $XDG_RUNTIME_DIR when there is one, else in /tmp
// under a name that carries the user id. It is opened without following a link,
// without truncating and without blocking on a special file, so a name planted in a
// shared folder cannot make the program clobber or hang on anything.
#pragma once

#include <string>
#include <string_view>

namespace zoop {

enum class InstanceLockResult { acquired, heldElsewhere, unavailable };

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // folder empty: $XDG_RUNTIME_DIR, else /tmp. error says why when unavailable.
    InstanceLockResult acquire(std::string_view className, std::string_view folder,
                               std::string& error);
    const std::string& path() const { return lockPath; }

    // Where the lock of a class lives.
    static std::string pathFor(std::string_view className, std::string_view folder);

private:
    int fd = -1;
    std::string lockPath;
};

}  // namespace zoop
