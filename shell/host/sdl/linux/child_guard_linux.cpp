// Guarding the program's child processes on Linux: a fork handler that ties each
// child's life to the program's (PR_SET_PDEATHSIG), gives it a clean signal state and
// closes the descriptors it must not keep. It runs in the child of every fork(), SDL's
// included, before the child does anything else, and uses only calls that are safe
// between fork and exec.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string_view>

#include "shell/host/sdl/child_guard.h"

extern char** environ;

namespace zoop {

namespace {

constexpr int kNoDescriptor = -1;
constexpr std::size_t kMaxKeptDescriptors = 4;
constexpr int kExecFailedStatus = 127;  // the status of a child whose program did not start

std::array<std::atomic<int>, kMaxKeptDescriptors> keptDescriptors = {kNoDescriptor, kNoDescriptor,
                                                                     kNoDescriptor, kNoDescriptor};
// The process that forked, noted just before each fork.
std::atomic<pid_t> forkingProcess{0};
std::once_flag handlersInstalled;

void beforeFork() { forkingProcess.store(getpid()); }

void inChild() {
    // The kernel sends SIGKILL when the thread that forked ends, and that thread ends
    // at the latest with the program. A program that ended before this line is not
    // told: the parent is then no longer the process that forked.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != forkingProcess.load()) _exit(1);
    for (const std::atomic<int>& kept : keptDescriptors) {
        if (const int fd = kept.load(); fd >= 0) close(fd);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (const int quitting : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        sigaction(quitting, &defaultAction, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The file that runs a command's program: its name when it has a slash, else the
// first executable file of that name in a folder of PATH.
std::string programFile(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    const std::string_view folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = folders.find(':', at);
        const std::string_view folder = folders.substr(
            at, end == std::string_view::npos ? end : end - at);
        std::string candidate(folder.empty() ? std::string_view(".") : folder);
        candidate += '/';
        candidate += name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string_view::npos) return {};
        at = end + 1;
    }
}

}  // namespace

void guardChildProcesses() {
    std::call_once(handlersInstalled, [] { pthread_atfork(beforeFork, nullptr, inChild); });
}

bool keepFromChildProcesses(int fd) {
    guardChildProcesses();
    for (std::atomic<int>& kept : keptDescriptors) {
        int free = kNoDescriptor;
        if (kept.compare_exchange_strong(free, fd)) return true;
    }
    return false;
}

void forgetFromChildProcesses(int fd) {
    for (std::atomic<int>& kept : keptDescriptors) {
        int named = fd;
        kept.compare_exchange_strong(named, kNoDescriptor);
    }
}

pid_t startChildProcess(const std::vector<std::string>& command) {
    guardChildProcesses();
    if (command.empty()) return -1;
    const std::string file = programFile(command.front());
    if (file.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child != 0) return child < 0 ? -1 : child;
    // The child: its standard streams go nowhere, and it becomes the program.
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
        if (nowhere > STDERR_FILENO) close(nowhere);
    }
    execve(file.c_str(), argv.data(), environ);
    _exit(kExecFailedStatus);
}

}  // namespace zoop
