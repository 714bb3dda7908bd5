// The single-instance lock of a program on a POSIX desktop: an exclusive flock on a
// file named after the window class, held for the life of the process (the kernel
// drops it when the process ends, however it ends). No child process keeps it
// (child_guard.h).
//
// The file lives in a folder that no other user can make, replace or write in, the
// first of these that can hold it:
//   1. the user's runtime folder ($XDG_RUNTIME_DIR), when it is a folder of the
//      user's own that only the user can write in, as "zoop-<class>.lock";
//   2. "<home>/.cache/zoop/", a folder of the user's own with mode 0700;
//   3. "<temp>/zoop-<uid>/" in the shared temporary folder ($TMPDIR or /tmp), the
//      same kind of folder, made by the program and refused when another user made it.
// Copies of one user therefore agree on one place as long as their environments
// agree. Every name is opened without following a link, without truncating and
// without blocking on a special file, and its owner is checked, so nothing planted
// can make the program clobber, hang on or share anything. When no place can hold
// the lock, the program runs on and says why.
//
//     InstanceLock lock;
//     std::string why;
//     switch (lock.acquire("ZOOPQUARBLE_1111", InstanceLockPlaces::fromEnvironment(), why))
#pragma once

#include <string>
#include <string_view>

namespace zoop {

enum class InstanceLockResult { acquired, heldElsewhere, unavailable };

// The folders the lock may live in (empty: that place is not tried).
struct InstanceLockPlaces {
    std::string runtimeFolder;  // taken as it is
    std::string homeFolder;     // the lock goes in .cache/zoop below it
    std::string tempFolder;     // the lock goes in zoop-<uid> in it

    // $XDG_RUNTIME_DIR, $HOME (else the user's home of the password database) and
    // $TMPDIR (else /tmp); relative names are not used.
    static InstanceLockPlaces fromEnvironment();
};

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries the places in turn. heldElsewhere: another copy holds the lock in the
    // first place that could hold it. unavailable: no place could; `why` says why,
    // one place after another.
    InstanceLockResult acquire(std::string_view className, const InstanceLockPlaces& places,
                               std::string& why);
    // The file of the lock held, or of the copy that holds it.
    const std::string& path() const { return lockPath; }

private:
    int fd = -1;
    std::string lockPath;
};

}  // namespace zoop
