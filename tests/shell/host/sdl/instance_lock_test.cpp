// The single-instance lock: one holder per name; every copy of a user on one display
// computes one name whatever its environment; another user's socket at the name, or
// one that does not answer, never stops a copy from running; and no number of later
// starts fills the running copy's queue.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "shell/host/sdl/instance_lock.h"
#include "tests/support/abstract_socket.h"

namespace zoop {
namespace {

constexpr uid_t kOtherUser = 65534;  // "nobody"

// A name of this test process alone, so that nothing else on the machine counts.
std::string testName(const std::string& what) {
    return instanceLockName(geteuid(), "test:" + std::to_string(getpid()) + ":" + what,
                            "ZOOPQUARBLE_1111");
}

int bindPlainSocket(const std::string& name, bool listening) {
    return testing::bindAbstractSocket(name, listening, 4);
}

TEST(InstanceLockTest, OneHolderPerName) {
    const std::string name = testName("one");
    auto first = std::make_unique<InstanceLock>();
    std::string why;
    ASSERT_EQ(first->acquire(name, why), InstanceLockResult::acquired) << why;
    EXPECT_GE(first->requestFd(), 0);
    InstanceLock second;
    EXPECT_EQ(second.acquire(name, why), InstanceLockResult::heldElsewhere) << why;
    EXPECT_EQ(second.requestFd(), -1);
    InstanceLock otherProgram;
    EXPECT_EQ(otherProgram.acquire(testName("other"), why), InstanceLockResult::acquired) << why;
    first.reset();  // the first copy ends: the kernel frees the name at once
    InstanceLock later;
    EXPECT_EQ(later.acquire(name, why), InstanceLockResult::acquired) << why;
}

TEST(InstanceLockTest, EveryCopyOfOneDisplayComputesOneName) {
    struct Case {
        const char* driver;
        const char* display;
        const char* wayland;
        const char* runtime;
        const char* identity;
    };
    const Case cases[] = {
        // The runtime folder, the Wayland socket and the screen do not change an X display.
        {"x11", ":0", nullptr, nullptr, "x11:0"},
        {"x11", ":0.0", "wayland-1", "/run/user/1000", "x11:0"},
        {"x11", "unix:0", nullptr, "/elsewhere", "x11:0"},
        {"x11", "unix/:00.1", nullptr, nullptr, "x11:0"},
        {"x11", ":12", nullptr, nullptr, "x11:12"},
        {"x11", "LocalHost:10.0", nullptr, nullptr, "x11:localhost:10"},
        {"x11", "tcp/localhost:10", nullptr, nullptr, "x11:localhost:10"},
        {"x11", nullptr, nullptr, nullptr, "x11:"},
        // A Wayland display is its compositor's socket, wherever it is named from.
        {"wayland", ":0", "wayland-1", "/run/user/1000", "wayland:/run/user/1000/wayland-1"},
        {"wayland", nullptr, "/run/user/1000/wayland-1", nullptr,
         "wayland:/run/user/1000/wayland-1"},
        {"wayland", nullptr, nullptr, "/run/user/1000/", "wayland:/run/user/1000/wayland-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " DISPLAY=" + (c.display ? c.display : "(unset)") +
                     " WAYLAND_DISPLAY=" + (c.wayland ? c.wayland : "(unset)"));
        EXPECT_EQ(displayIdentity(c.driver, c.display, c.wayland, c.runtime), c.identity);
    }
    EXPECT_EQ(instanceLockName(1000, "x11:0", "ZOOPQUARBLE_1111"),
              "zoop-1000-ZOOPQUARBLE_1111-x11:0");
    EXPECT_NE(instanceLockName(1000, "x11:0", "ZOOPQUARBLE_1111"),
              instanceLockName(1001, "x11:0", "ZOOPQUARBLE_1111"));
    EXPECT_NE(instanceLockName(1000, "x11:0", "ZOOPQUARBLE_1111"),
              instanceLockName(1000, "x11:1", "ZOOPQUARBLE_1111"));
    // A display too long for a socket's name is hashed, still one name per display.
    const std::string far = "wayland:/" + std::string(200, 'w');
    const std::string hashed = instanceLockName(1000, far, "ZOOPQUARBLE_1111");
    EXPECT_LE(hashed.size(), kMaxInstanceLockNameBytes);
    EXPECT_EQ(hashed, instanceLockName(1000, far, "ZOOPQUARBLE_1111"));
    EXPECT_NE(hashed, instanceLockName(1000, far + "x", "ZOOPQUARBLE_1111"));
}

TEST(InstanceLockTest, ASocketThatDoesNotAnswerDoesNotStopTheProgram) {
    const std::string name = testName("silent");
    const int silent = bindPlainSocket(name, false);
    ASSERT_GE(silent, 0);
    InstanceLock lock;
    std::string why;
    EXPECT_EQ(lock.acquire(name, why, {.tries = 3, .pauseMs = 1}), InstanceLockResult::unavailable);
    EXPECT_NE(why.find("does not answer"), std::string::npos) << why;
    close(silent);
    EXPECT_EQ(lock.acquire(name, why), InstanceLockResult::acquired) << why;
}

TEST(InstanceLockTest, AnotherUsersSocketDoesNotStopTheProgram) {
    if (geteuid() != 0) GTEST_SKIP() << "a socket of another user needs root to make";
    const std::string name = testName("theirs");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t squatter = fork();
    ASSERT_GE(squatter, 0);
    if (squatter == 0) {
        close(ready[0]);
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(1);
        const int fd = bindPlainSocket(name, true);
        const char said = fd >= 0 ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = write(ready[1], &said, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char said = 0;
    ASSERT_EQ(read(ready[0], &said, 1), 1);
    close(ready[0]);
    ASSERT_EQ(said, 'y');
    InstanceLock lock;
    std::string why;
    EXPECT_EQ(lock.acquire(name, why), InstanceLockResult::unavailable);
    EXPECT_NE(why.find("another user (uid 65534)"), std::string::npos) << why;
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
}

TEST(InstanceLockTest, ASocketOfThisUserListeningAtTheNameIsARunningCopy) {
    const std::string name = testName("plain");
    const int plain = bindPlainSocket(name, true);
    ASSERT_GE(plain, 0);
    InstanceLock lock;
    std::string why;
    EXPECT_EQ(lock.acquire(name, why), InstanceLockResult::heldElsewhere) << why;
    close(plain);
}

TEST(InstanceLockTest, NoNumberOfLaterStartsFillsTheQueue) {
    const std::string name = testName("many");
    InstanceLock running;
    std::string why;
    ASSERT_EQ(running.acquire(name, why), InstanceLockResult::acquired) << why;
    // More starts than any listening queue holds; the running copy answers between them.
    for (int start = 0; start < 10000; ++start) {
        InstanceLock later;
        ASSERT_EQ(later.acquire(name, why), InstanceLockResult::heldElsewhere)
            << "start " << start << ": " << why;
        if (start % 64 == 0) running.answerRequests();
    }
}

}  // namespace
}  // namespace zoop
