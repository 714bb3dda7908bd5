// The program's start-up over a real window: the one program entry
// (shell/program_entry.cpp) hands it the command line, what the program says of
// itself, its table, its resources and its one global board object. It is written
// once (shell/program_main.cpp) and compiled into each host library, over that host's
// ProgramHost (shell/program_host.h); CMake links the one for the platform
// (zoop_program_host).
//
//     return zoop::runProgram(argc, argv, about, *board.program, board.resources(), *machine,
//                             board.prepareSheets);
//
// The command line is read first (shell/command_line.h): --help and --version print
// and end with 0, an unknown argument ends with 2, both before any window opens.
// A board that completes its sheets at start-up passes prepareSheets as well; the
// shell calls it with the machine before the splash.
#pragma once

#include "boards/program_table.h"
#include "boards/resources.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"
#include "shell/program_about.h"

namespace zoop {

using PrepareSheets = void (*)(ArcadeMachine& machine, Display& display);

// Start-up, message loop and shutdown over a real window. Returns the process result.
int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets = nullptr);

}  // namespace zoop
