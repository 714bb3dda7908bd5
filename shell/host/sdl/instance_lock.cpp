#include "shell/host/sdl/instance_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "shell/host/sdl/child_guard.h"

namespace zoop {

namespace {

std::string lowered(std::string_view text) {
    std::string low(text);
    for (char& c : low) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return low;
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// "[protocol/][host]:number[.screen]" as Xlib reads it, without the screen: the server.
std::string x11Server(std::string_view display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return std::string(display);
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    // DECnet's "host::0" keeps its second colon in the host.
    if (const size_t dot = number.find('.'); dot != std::string_view::npos) {
        if (allDigits(number.substr(dot + 1))) number = number.substr(0, dot);
    }
    if (allDigits(number)) {
        while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
    }
    std::string protocol;
    if (const size_t slash = host.find('/'); slash != std::string_view::npos) {
        protocol = lowered(host.substr(0, slash));
        host = host.substr(slash + 1);
    }
    std::string server = lowered(host);
    // The local socket: no host, the host "unix", or the protocol "unix"; TCP is what
    // a host name means anyway.
    if (server == "unix" || protocol == "unix") server.clear();
    if (protocol == "tcp") protocol.clear();
    if (!server.empty() && !protocol.empty()) server = protocol + "/" + server;
    if (!server.empty()) server += ':';
    server += number;
    return server;
}

uint64_t fnv1a(std::string_view text, uint64_t hash = 14695981039346656037ull) {
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The socket address of an abstract name.
socklen_t abstractAddress(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const size_t length = name.size() < kMaxInstanceLockNameBytes ? name.size()
                                                                  : kMaxInstanceLockNameBytes;
    std::memcpy(address.sun_path + 1, name.data(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

int newSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

void pause(int milliseconds) {
    const timespec wait{0, static_cast<long>(milliseconds) * 1000000L};
    nanosleep(&wait, nullptr);
}

// Who holds a name that is taken: the copy of this user, another user, or nothing that
// answers.
InstanceLockResult askHolder(const sockaddr_un& address, socklen_t length, const std::string& name,
                             std::string& why, InstanceLockPatience patience) {
    for (int attempt = 0;; ++attempt) {
        const int probe = newSocket();
        if (probe < 0) {
            why = std::string("cannot ask who holds ") + name + ": " + std::strerror(errno);
            return InstanceLockResult::unavailable;
        }
        const int connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), length);
        const int error = errno;
        ucred holder{};
        socklen_t size = sizeof holder;
        const bool known = connected == 0 &&
                           getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0;
        close(probe);
        if (known) {
            if (holder.uid == geteuid()) return InstanceLockResult::heldElsewhere;
            why = name + " is held by a process of another user (uid " +
                  std::to_string(holder.uid) + ")";
            return InstanceLockResult::unavailable;
        }
        // Refused: taken, not listening yet (a copy starting this moment), or never.
        if (connected != 0 && error == ECONNREFUSED && attempt + 1 < patience.tries) {
            pause(patience.pauseMs);
            continue;
        }
        if (connected != 0 && error == ECONNREFUSED) {
            why = name + " is taken by a socket that does not answer";
        } else if (connected != 0 && error == EAGAIN) {
            why = name + " is taken by a socket whose queue is full";
        } else {
            why = std::string("cannot ask who holds ") + name + ": " +
                  std::strerror(connected != 0 ? error : errno);
        }
        return InstanceLockResult::unavailable;
    }
}

}  // namespace

std::string displayIdentity(std::string_view videoDriver, const char* x11Display,
                            const char* waylandDisplay, const char* runtimeFolder) {
    const std::string driver = lowered(videoDriver);
    if (driver == "x11") return "x11:" + x11Server(x11Display ? x11Display : "");
    if (driver == "wayland") {
        const std::string socketName = waylandDisplay && *waylandDisplay ? waylandDisplay
                                                                         : "wayland-0";
        if (socketName.front() == '/' || !runtimeFolder || !*runtimeFolder) {
            return "wayland:" + socketName;
        }
        std::string folder = runtimeFolder;
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        return "wayland:" + folder + "/" + socketName;
    }
    return driver + ":";
}

std::string displayIdentityOfEnvironment(std::string_view videoDriver) {
    return displayIdentity(videoDriver, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("XDG_RUNTIME_DIR"));
}

std::string instanceLockName(uid_t user, std::string_view display, std::string_view className) {
    const std::string prefix = "zoop-" + std::to_string(user) + "-";
    std::string name = prefix;
    name.append(className);
    name += '-';
    name.append(display);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E) c = '_';
    }
    // A name too long, or one that could be taken for a hashed one, is hashed whole.
    const bool looksHashed = name.compare(0, prefix.size() + 1, prefix + "#") == 0;
    if (name.size() <= kMaxInstanceLockNameBytes && !looksHashed) return name;
    const uint64_t hash = fnv1a(display, fnv1a(std::string(className) + '\0'));
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return prefix + "#" + hex;
}

InstanceLockResult InstanceLock::acquire(const std::string& name, std::string& why,
                                         InstanceLockPatience patience) {
    why.clear();
    release();
    if (name.empty() || name.size() > kMaxInstanceLockNameBytes) {
        why = "no name for the lock";
        return InstanceLockResult::unavailable;
    }
    sockaddr_un address;
    const socklen_t length = abstractAddress(name, address);
    const int own = newSocket();
    if (own < 0) {
        why = std::string("cannot make a socket: ") + std::strerror(errno);
        return InstanceLockResult::unavailable;
    }
    if (bind(own, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        close(own);
        if (error == EADDRINUSE) return askHolder(address, length, name, why, patience);
        why = name + ": " + std::strerror(error);
        return InstanceLockResult::unavailable;
    }
    if (listen(own, SOMAXCONN) != 0) {
        why = name + ": " + std::strerror(errno);
        close(own);
        return InstanceLockResult::unavailable;
    }
    keepFromChildProcesses(own);
    fd = own;
    return InstanceLockResult::acquired;
}

void InstanceLock::answerRequests() {
    if (fd < 0) return;
    for (;;) {
        const int request = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (request < 0) {
            // A connection that went before it was taken is skipped; EAGAIN: none left.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        close(request);
    }
}

void InstanceLock::release() {
    if (fd < 0) return;
    forgetFromChildProcesses(fd);
    close(fd);
    fd = -1;
}

InstanceLock::~InstanceLock() { release(); }

}  // namespace zoop
