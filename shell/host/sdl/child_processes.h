// Ending the program's child processes: the helper processes that show a message box
// (SDL's own on X11, or a dialog program). The program starts no other, so ending
// every child ends every open box. One file per platform implements it
// (shell/host/sdl/linux/ today).
#pragma once

namespace zoop {

void endChildProcesses();

}  // namespace zoop
