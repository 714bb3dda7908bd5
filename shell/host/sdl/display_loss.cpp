#include "shell/host/sdl/display_loss.h"

#include <X11/Xlib.h>
#include <errno.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace zoop {

namespace {

std::atomic<pid_t> programProcess{0};

const char* nameOf(Display* display) {
    const char* name = display ? DisplayString(display) : nullptr;
    return name && *name ? name : "(unnamed)";
}

// Says the line (in the program only, not in a forked child) and leaves. The line goes
// out with one write of its own: another thread may hold the standard streams.
[[noreturn]] void leave(const char* line, int length) {
    if (getpid() == programProcess.load() && length > 0) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line,
                                                       static_cast<std::size_t>(length));
    }
    _exit(kLostDisplayStatus);
}

// snprintf's length, cut to what the buffer holds.
int heldLength(int length, std::size_t capacity) {
    return length < static_cast<int>(capacity) ? length : static_cast<int>(capacity) - 1;
}

[[noreturn]] int onLostConnection(Display* display) {
    char line[512];
    const int length = std::snprintf(line, sizeof line,
                                     "%s: lost the connection to the display %s\n",
                                     program_invocation_short_name, nameOf(display));
    leave(line, heldLength(length, sizeof line));
}

[[noreturn]] int onRefusedRequest(Display* display, XErrorEvent* error) {
    char reason[128] = "an error";
    if (display && error) XGetErrorText(display, error->error_code, reason, sizeof reason);
    char line[512];
    const int length = std::snprintf(
        line, sizeof line, "%s: the display %s refused a request (%s, request code %d)\n",
        program_invocation_short_name, nameOf(display), reason, error ? error->request_code : 0);
    leave(line, heldLength(length, sizeof line));
}

}  // namespace

void endAtOnceOnLostDisplay() {
    programProcess.store(getpid());
    XSetIOErrorHandler(onLostConnection);
    XSetErrorHandler(onRefusedRequest);
}

}  // namespace zoop
