// The entry point of a program: its main.cpp (boards/<name>/main.cpp) holds the one
// global board object and hands it, with its command line, the program's table, what
// it says of itself and its resources, to the shell over SDL2.
//
//     zoop::XBoard board;   // boards/x/x_board.h, x_program.h, the generated x_about.h
//                           // and x_resources.h
//     int main(int argc, char** argv) {
//         return zoop::runProgram(argc, argv, zoop::xAbout(), zoop::xProgram,
//                                 zoop::xResources(), board);
//     }
//
// The command line is read first (shell/command_line.h): --help and --version print
// and end with 0, an unknown argument ends with 2, both before any window opens.
// A board that completes its sheets at start-up passes prepareSheets as well. Called
// with the board's own class, the emulation thread runs the loop compiled for it.
#pragma once

#include "machine/arcade_machine.h"
#include "machine/play_loop.h"
#include "shell/display.h"
#include "shell/program_about.h"
#include "shell/programs.h"
#include "shell/resources.h"

namespace zoop {

using PrepareSheets = void (*)(Display&);

// Start-up, message loop and shutdown over a real window. Returns the process result.
int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets = nullptr);

// The same for a board's own final class: its emulation thread runs the processor loop
// compiled for that class (Z80::runAs<Board>), whose memory map is called directly.
template <class Board>
int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, Board& board,
               PrepareSheets prepareSheets = nullptr) {
    usePlayLoopOf(board);
    return runProgram(argc, argv, about, program, resources, static_cast<ArcadeMachine&>(board),
                      prepareSheets);
}

}  // namespace zoop
