// The single-instance lock's decisions. Names: from any DISPLAY, WAYLAND_DISPLAY and
// runtime folder, a name is short enough for a socket, printable, and the user's own;
// every spelling of one X display (":N", ":N.S", "unix:N", leading zeros) and of one
// Wayland socket (relative to the runtime folder or its full path) gives one name, and
// another display another. Decisions: a run of copies starting and ending, silent and
// answering sockets planted at the names and taken away, connections piling up; each
// start must be decided as a model of the kernel's abstract names says: acquired where
// no one holds the name, heldElsewhere where a copy or a listening socket of the user
// holds it and has room in its queue, unavailable where a socket holds it that does
// not answer or whose queue is full.
#include <sched.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "shell/host/sdl/instance_lock.h"
#include "tests/support/abstract_socket.h"

namespace {

using zoop::InstanceLock;
using zoop::InstanceLockResult;
using zoop::fuzz::fault;
using zoop::fuzz::FuzzInput;

constexpr int kNames = 3;
constexpr int kSlots = 4;
constexpr int kPlantBacklog = 2;  // a planted socket's queue: backlog + 1 connections

std::string textOf(FuzzInput& in, int most) {
    std::string text;
    for (int length = in.byte() % most; length > 0; --length) text += static_cast<char>(in.byte());
    return text;
}

void checkName(const std::string& name, uid_t user) {
    if (name.size() > zoop::kMaxInstanceLockNameBytes) fault("a name too long: " + name);
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E) {
            fault("a name not printable: " + name);
        }
    }
    if (name.rfind("zoop-" + std::to_string(user) + "-", 0) != 0) fault("not the user's: " + name);
}

void names(FuzzInput& in) {
    const uid_t user = static_cast<uid_t>(in.word());
    const std::string className = textOf(in, 40);
    // Anything at all.
    const char* drivers[] = {"x11", "wayland", "KMSDRM", ""};
    const std::string driver = drivers[in.byte() % 4];
    const std::string display = textOf(in, 60), wayland = textOf(in, 60), runtime = textOf(in, 60);
    const std::string identity = zoop::displayIdentity(
        driver, in.byte() & 1 ? display.c_str() : nullptr,
        in.byte() & 1 ? wayland.c_str() : nullptr, in.byte() & 1 ? runtime.c_str() : nullptr);
    checkName(zoop::instanceLockName(user, identity, className), user);

    // One X display, spelt every way.
    const int number = in.word() % 1000;
    const int screen = in.byte() % 10;
    const std::string n = std::to_string(number);
    const std::string spellings[] = {":" + n,     ":" + n + "." + std::to_string(screen),
                                     "unix:" + n, "unix:" + n + ".0",
                                     ":00" + n,   "unix/:" + n + "." + std::to_string(screen)};
    const std::string expected = zoop::instanceLockName(
        user, zoop::displayIdentity("x11", (":" + n).c_str(), nullptr, nullptr), className);
    for (const std::string& spelling : spellings) {
        const std::string name = zoop::instanceLockName(
            user, zoop::displayIdentity("x11", spelling.c_str(), wayland.c_str(), runtime.c_str()),
            className);
        if (name != expected) fault("DISPLAY=" + spelling + " is another display than :" + n);
    }
    const std::string other = ":" + std::to_string(number + 1);
    if (zoop::instanceLockName(user, zoop::displayIdentity("x11", other.c_str(), nullptr, nullptr),
                               className) == expected) {
        fault("DISPLAY=" + other + " is the same display as :" + n);
    }
    // One Wayland socket, named either way.
    std::string folder = "/" + runtime;
    for (char& c : folder) {
        if (c == '\0') c = '_';
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string socketName = "w" + wayland;
    for (char& c : socketName) {
        if (c == '\0' || c == '/') c = '_';
    }
    const std::string relative = zoop::instanceLockName(
        user, zoop::displayIdentity("wayland", display.c_str(), socketName.c_str(), folder.c_str()),
        className);
    const std::string full = (folder == "/" ? "" : folder) + "/" + socketName;
    const std::string absolute = zoop::instanceLockName(
        user, zoop::displayIdentity("wayland", nullptr, full.c_str(), nullptr), className);
    if (relative != absolute) fault("the Wayland socket " + full + " named two ways");
}

// A plain socket at a name, listening or not.
int plantAt(const std::string& name, bool listening) {
    const int fd = zoop::testing::bindAbstractSocket(name, listening, kPlantBacklog);
    if (fd < 0) fault("cannot plant a socket at " + name + ": " + std::strerror(errno));
    return fd;
}

// Who holds each name, in the model.
struct Holder {
    enum class Kind { none, copy, silent, answering } kind = Kind::none;
    int slot = -1;    // copy: the lock holding it
    int fd = -1;      // silent, answering: the socket
    int pending = 0;  // answering: connections never taken
};

void decisions(FuzzInput& in) {
    static int round = 0;
    std::array<std::string, kNames> name;
    for (int k = 0; k < kNames; ++k) {
        name[k] = zoop::instanceLockName(geteuid(),
                                         "fuzz:" + std::to_string(getpid()) + ":" +
                                             std::to_string(round) + ":" + std::to_string(k),
                                         "ZOOPFUZZ");
    }
    ++round;
    std::array<Holder, kNames> holder{};
    std::array<std::unique_ptr<InstanceLock>, kSlots> slot;
    std::array<int, kSlots> slotName{};
    for (int step = 0; step < 48 && !in.empty(); ++step) {
        const int op = in.byte();
        const int k = (op >> 3) % kNames;
        const int s = (op >> 5) % kSlots;
        Holder& h = holder[k];
        switch (op & 7) {
        case 0:
        case 1: {                                             // a copy starts
            if (slot[s] && slot[s]->requestFd() >= 0) break;  // that one runs
            slot[s] = std::make_unique<InstanceLock>();
            std::string why;
            const InstanceLockResult got = slot[s]->acquire(name[k], why,
                                                            {.tries = 1, .pauseMs = 0});
            InstanceLockResult want = InstanceLockResult::acquired;
            if (h.kind == Holder::Kind::copy) want = InstanceLockResult::heldElsewhere;
            if (h.kind == Holder::Kind::silent) want = InstanceLockResult::unavailable;
            if (h.kind == Holder::Kind::answering) {
                want = h.pending > kPlantBacklog ? InstanceLockResult::unavailable
                                                 : InstanceLockResult::heldElsewhere;
                if (h.pending <= kPlantBacklog) ++h.pending;
            }
            if (got != want) {
                fault("start " + std::to_string(step) + " at name " + std::to_string(k) +
                      ": decided " + std::to_string(static_cast<int>(got)) + ", not " +
                      std::to_string(static_cast<int>(want)) + " (" + why + ")");
            }
            if ((got == InstanceLockResult::acquired) != (slot[s]->requestFd() >= 0)) {
                fault("a lock held without its socket, or the reverse");
            }
            if (got != InstanceLockResult::acquired && why.empty() &&
                got == InstanceLockResult::unavailable) {
                fault("unavailable, and not said why");
            }
            if (got == InstanceLockResult::acquired) {
                h = {Holder::Kind::copy, s, -1, 0};
                slotName[s] = k;
            }
            break;
        }
        case 2:  // a copy ends
            if (slot[s] && slot[s]->requestFd() >= 0) holder[slotName[s]] = {};
            slot[s].reset();
            break;
        case 3:  // the running copies answer what waits
            for (auto& lock : slot) {
                if (lock) lock->answerRequests();
            }
            break;
        case 4:
        case 5:  // a socket planted at a free name
            if (h.kind == Holder::Kind::none) {
                const bool listening = (op & 7) == 5;
                h = {listening ? Holder::Kind::answering : Holder::Kind::silent, -1,
                     plantAt(name[k], listening), 0};
            }
            break;
        default:  // a planted socket taken away
            if (h.kind == Holder::Kind::silent || h.kind == Holder::Kind::answering) {
                close(h.fd);
                h = {};
            }
            break;
        }
    }
    for (Holder& h : holder) {
        if (h.fd >= 0) close(h.fd);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A network namespace of its own, where root may have one: the abstract names there
    // are the fuzzer's alone. Elsewhere the names are of this process's own anyway.
    unshare(CLONE_NEWNET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    if (in.byte() & 1) {
        names(in);
    } else {
        decisions(in);
    }
    return 0;
}
