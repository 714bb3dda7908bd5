// The entry point of a program: its main.cpp holds the one global board object and
// hands it, with the program's table and resources, to the shell over SDL2.
//
//     zoop::QuarbleBoard board;
//     int main() {
//         return zoop::runProgram(zoop::quarbleProgram, zoop::quarbleResources(), board,
//                                 [](zoop::Display& d) { board.attachDisplay(d); });
//     }
#pragma once

#include "machine/arcade_machine.h"
#include "shell/display.h"
#include "shell/programs.h"
#include "shell/resources.h"

namespace zoop {

using AttachDisplay = void (*)(Display&);

// Start-up, message loop and shutdown over a real window. Returns the process result.
int runProgram(const ProgramTable& program, const ResourceTable& resources,
               ArcadeMachine& machine, AttachDisplay attachDisplay);

}  // namespace zoop
