// The single-instance lock of a program on a Linux desktop: a listening Unix socket in
// the kernel's abstract namespace, named by the user, the window class and the display
// the window is shown on ("zoop-1000-ZOOPQUARBLE_1111-x11:0"). Every copy of one user
// on one display computes the same name, whatever else its environment holds (a runtime
// folder or not, another home, another TMPDIR); the kernel takes the name away when the
// process ends, however it ends, so nothing stale is left; and no file is involved, so
// nothing planted in a folder (a link, a FIFO, a folder) can stand in for the lock or be
// clobbered through it. No child process keeps the socket (child_guard.h).
//
// The abstract namespace has no owners: any user may take any name. A copy that finds
// its name taken connects to it and asks the kernel who listens there (SO_PEERCRED):
// a copy of its own user is the copy that runs; a socket of another user, or one that
// does not answer, cannot be told from no copy at all, so the program runs anyway and
// says why. The running copy answers every connection by closing it (answerRequests),
// so that no number of later starts can fill its queue; the connection is the channel
// by which a later start could also ask the running copy for something.
//
//     InstanceLock lock;
//     std::string why;
//     const std::string name = instanceLockName(geteuid(), displayIdentity("x11", ...),
//     "ZOOPQUARBLE_1111"); switch (lock.acquire(name, why)) ... poll lock.requestFd() with the
//     other descriptors; lock.answerRequests() when it is readable
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zoop {

enum class InstanceLockResult { acquired, heldElsewhere, unavailable };

// The longest abstract socket name (sun_path less its leading zero byte).
inline constexpr size_t kMaxInstanceLockNameBytes = 107;

// The display a window goes to, as every copy names it: for SDL's "x11" driver the X
// server of DISPLAY, without the screen number, ":N", "unix:N" and ":N.S" alike
// ("x11:0", "x11:otherhost:10"); for "wayland" the compositor's socket, WAYLAND_DISPLAY
// (default "wayland-0") in the runtime folder unless it is a path
// ("wayland:/run/user/1000/wayland-0"); any other driver by its name alone. Null
// arguments are unset variables.
std::string displayIdentity(std::string_view videoDriver, const char* x11Display,
                            const char* waylandDisplay, const char* runtimeFolder);
// The same from the environment (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR).
std::string displayIdentityOfEnvironment(std::string_view videoDriver);

// "zoop-<user>-<class>-<display>", printable (other bytes are written as '_'); where
// that is longer than kMaxInstanceLockNameBytes, "zoop-<user>-#" and a 64-bit hash of
// the class and the display.
std::string instanceLockName(uid_t user, std::string_view display, std::string_view className);

// How long a copy waits for a socket that holds the name but does not answer yet (a
// copy that has taken the name and is about to listen, on a machine so busy that it
// waits between the two): up to a second, and only at a name held in this odd way.
struct InstanceLockPatience {
    int tries = 200;
    int pauseMs = 5;
};

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // acquired: this copy holds the name. heldElsewhere: a copy of this user holds it.
    // unavailable: this copy cannot hold it and cannot tell whether a copy runs; `why`
    // says why.
    InstanceLockResult acquire(const std::string& name, std::string& why,
                               InstanceLockPatience patience = {});
    // The listening socket while the name is held, else -1: readable when a later start
    // has connected.
    int requestFd() const { return fd; }
    // Closes every connection waiting; never blocks.
    void answerRequests();
    // Gives the name up.
    void release();

private:
    int fd = -1;
};

}  // namespace zoop
