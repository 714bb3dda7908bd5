// The program's child processes: whatever the forking thread had, a child starts with
// no signal blocked and the default quitting actions, keeps no named descriptor, and
// ends when the program ends, even by SIGKILL.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "shell/host/sdl/child_guard.h"

namespace zoop {
namespace {

// Forks, runs `child` there and returns the exit status it ended with (-1: killed).
template <class Child>
int statusOfChild(Child child) {
    const pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void quietHandler(int) {}

TEST(ChildGuard, AChildStartsWithNoSignalBlockedAndTheDefaultActions) {
    guardChildProcesses();
    // The program's threads block the quitting signals and SDL catches some of them.
    sigset_t quitting;
    sigemptyset(&quitting);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&quitting, signal);
    sigset_t before;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &quitting, &before), 0);
    struct sigaction caught {};
    caught.sa_handler = quietHandler;
    struct sigaction savedTerm {};
    struct sigaction savedHup {};
    sigaction(SIGTERM, &caught, &savedTerm);
    sigaction(SIGHUP, &caught, &savedHup);

    const int status = statusOfChild([] {
        sigset_t blocked;
        sigprocmask(SIG_BLOCK, nullptr, &blocked);
        int problems = 0;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            if (sigismember(&blocked, signal)) problems |= 1;
            struct sigaction action {};
            sigaction(signal, nullptr, &action);
            if (action.sa_handler != SIG_DFL) problems |= 2;
        }
        return problems;
    });
    EXPECT_EQ(status, 0) << "1: a signal is still blocked, 2: a handler is still set";

    sigaction(SIGTERM, &savedTerm, nullptr);
    sigaction(SIGHUP, &savedHup, nullptr);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TEST(ChildGuard, AChildKeepsNoNamedDescriptor) {
    const int named = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int other = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(named, 0);
    ASSERT_TRUE(keepFromChildProcesses(named));
    const auto openInChild = [&] {
        return statusOfChild([&] {
            return (fcntl(named, F_GETFD) >= 0 ? 1 : 0) | (fcntl(other, F_GETFD) >= 0 ? 2 : 0);
        });
    };
    EXPECT_EQ(openInChild(), 2) << "only the other descriptor stays open in a child";
    forgetFromChildProcesses(named);
    EXPECT_EQ(openInChild(), 3) << "forgotten, it stays open again";
    close(named);
    close(other);
}

TEST(ChildGuard, AChildEndsWhenTheProgramIsKilled) {
    // This test stands in for the program's parent: orphans come back to it.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t program = fork();
    if (program == 0) {
        guardChildProcesses();
        if (fork() == 0) {
            // The box's process: says it runs, then waits; alarm() ends it in the
            // end when the guard does not, with a status that tells the two apart.
            alarm(30);
            [[maybe_unused]] const ssize_t said = write(started[1], "x", 1);
            for (;;) pause();
        }
        for (;;) pause();
    }
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    close(started[0]);
    kill(program, SIGKILL);
    ASSERT_EQ(waitpid(program, nullptr, 0), program);
    int status = 0;
    const pid_t box = wait(&status);  // the orphaned box's process, once it has ended
    ASSERT_GT(box, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL) << "ended by " << strsignal(WTERMSIG(status));
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(ChildGuard, StartsAProgramFromPathOrSaysItIsNotThere) {
    const pid_t shell = startChildProcess({"sh", "-c", "exit 7"});
    ASSERT_GT(shell, 0);
    int status = 0;
    ASSERT_EQ(waitpid(shell, &status, 0), shell);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    EXPECT_EQ(startChildProcess({"zoop-no-such-program"}), -1);
    EXPECT_EQ(startChildProcess({}), -1);
}

}  // namespace
}  // namespace zoop
