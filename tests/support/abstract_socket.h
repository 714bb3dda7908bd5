// A plain Unix socket bound to a name in the abstract namespace, listening or not: what
// someone other than a program's own copy may hold at a single-instance lock's name
// (shell/host/sdl/instance_lock.h), for its tests and its fuzzer.
//
//     const int fd = bindAbstractSocket(name, true, 4);  // -1 when the name is taken
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace zoop::testing {

inline int bindAbstractSocket(const std::string& name, bool listening, int backlog) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        (listening && listen(fd, backlog) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace zoop::testing
