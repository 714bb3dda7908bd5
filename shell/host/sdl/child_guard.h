// The program's child processes on a desktop, whoever starts them (SDL forks one for
// its X11 message box; the host starts the desktop's dialog programs with
// startChildProcess): each one ends when the program ends, however it ends, even by
// SIGKILL; it starts with no signal blocked and the default action for the quitting
// signals, whatever the thread that forked it had; and it keeps none of the
// descriptors named by keepFromChildProcesses (the single-instance lock), so it can
// never hold what only the program may hold. One file per platform implements it
// (shell/host/sdl/linux/ today).
//
//     guardChildProcesses();               // once, before any thread can fork
//     keepFromChildProcesses(lockFd);      // every child closes it as it starts
//     const pid_t box = startChildProcess({"zenity", "--error", ...});
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zoop {

// Arranges the above for every later fork() of the process. Safe to call again.
void guardChildProcesses();

// A descriptor that no child process keeps; forgetFromChildProcesses undoes it.
// Returns false when too many are named already (the child then keeps it).
bool keepFromChildProcesses(int fd);
void forgetFromChildProcesses(int fd);

// Starts a program with its argument vector, found on PATH when its name has no
// slash, its standard streams on /dev/null, as a guarded child. Returns its process
// id, or -1 when it is not installed or could not be started.
pid_t startChildProcess(const std::vector<std::string>& command);

}  // namespace zoop
