// runProgram, the same on every platform: the command line first, then the host's
// opening, the player's settings and ROM folder where the host keeps them, and the
// app. What each platform does differently is its ProgramHost.
#include "shell/program_main.h"

#include <cstdio>
#include <span>

#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/program_host.h"
#include "shell/program_options.h"

namespace zoop {

namespace {

int startProgram(ProgramHost& start, const CommandLine& line, const ProgramAbout& about,
                 const ProgramTable& program, const ResourceTable& resources,
                 ArcadeMachine& machine, PrepareSheets prepareSheets) {
    // Without a place to show a window in the program ends at once, holding nothing.
    if (!start.open(machine)) return 1;
    AppOptions options;
    if (start.keepsUserFiles()) {
        const ProgramSettings settings = readProgramSettings(about, program.programName);
        if (!enterRomFolder(start.host(), line, settings, about)) return 2;
        options = programOptions(line, settings.file.settings);
        useUserFiles(settings, options);
    } else {
        options = programOptions(line, Settings{});
    }
    if (prepareSheets) {
        options.prepareSheets = [&machine, prepareSheets](Display& display) {
            prepareSheets(machine, display);
        };
    }
    ResourceTable ownResources = resources;
    start.adjust(options, ownResources);
    return runApp(start.host(), program, ownResources, machine, options);
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 argc > 1 ? static_cast<size_t>(argc - 1) : 0);
    const std::unique_ptr<ProgramHost> start = makeProgramHost();
    const CommandLine line = parseCommandLine(program, about, arguments);
    int result = line.exitCode;
    if (line.action != CommandLineAction::run) {
        std::fputs(line.output.c_str(), line.action == CommandLineAction::print ? stdout : stderr);
    } else {
        result = startProgram(*start, line, about, program, resources, machine, prepareSheets);
    }
    start->ended(result);
    return result;
}

}  // namespace zoop
