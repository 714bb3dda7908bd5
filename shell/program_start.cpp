/*
 * Turns the command line into either a finished result with its output printed, or the options for
 * a run.
 */
#include <cstdio>
#include <span>

#include "shell/command_line.h"
#include "shell/program_main.h"

namespace zoop {

ProgramStart startProgram(int argc, char** argv, const ProgramAbout& about,
                          const ProgramTable& program, ArcadeMachine& machine,
                          PrepareSheets prepareSheets) {
    // Skips the program's name: argc 3 gives two arguments, and argc 0 or 1 an empty span.
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 argc > 1 ? static_cast<size_t>(argc - 1) : 0);
    const CommandLine line = parseCommandLine(program, about, arguments);
    ProgramStart start;
    if (line.action != CommandLineAction::run) {
        std::fputs(line.output.c_str(), line.action == CommandLineAction::print ? stdout : stderr);
        start.result = line.exitCode;
        return start;
    }
    start.runs = true;
    start.options.zoom = line.zoom;
    start.options.trueClock = line.trueClock;
    if (prepareSheets) {
        // The machine is captured by reference and must outlive the options; the function pointer
        // is copied.
        start.options.prepareSheets = [&machine, prepareSheets](Display& display) {
            prepareSheets(machine, display);
        };
    }
    return start;
}

}  // namespace zoop
