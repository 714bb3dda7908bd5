#include "shell/host/sdl/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace zoop {

namespace {

// The signal goes to the process, so it lands on whichever thread takes SIGTERM (the
// host opens it only inside its wait), exactly as a SIGTERM sent from outside would.
void passOnAsTerm(int) { kill(getpid(), SIGTERM); }

}  // namespace

void endOnHangupAsOnTerm() {
    struct sigaction action {};
    action.sa_handler = passOnAsTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGHUP, SIGQUIT}) {
        // A signal the program was started with ignored (nohup, a shell's trap "") stays
        // ignored, as SDL leaves an ignored SIGINT and SIGTERM.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
            continue;
        }
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace zoop
