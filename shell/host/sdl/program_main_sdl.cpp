// The entry point's shell over SDL2: the window of shell/host/sdl/sdl_host.h.
#include "shell/program_main.h"

#include <cstdio>
#include <span>

#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/host/sdl/sdl_host.h"
#include "shell/program_options.h"

namespace zoop {

int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 argc > 1 ? static_cast<size_t>(argc - 1) : 0);
    const CommandLine line = parseCommandLine(program, about, arguments);
    if (line.action != CommandLineAction::run) {
        std::fputs(line.output.c_str(), line.action == CommandLineAction::print ? stdout : stderr);
        return line.exitCode;
    }
    SdlHost host;
    // Without a desktop's display SDL would run on unseen; end at once, holding nothing.
    if (!host.openDisplay()) return 1;
    const ProgramSettings settings = readProgramSettings(about, program.programName);
    if (!enterRomFolder(host, line, settings, about)) return 2;
    AppOptions options = programOptions(line, settings.file.settings);
    useUserFiles(settings, options);
    if (prepareSheets) {
        options.prepareSheets = [&machine, prepareSheets](Display& display) {
            prepareSheets(machine, display);
        };
    }
    return runApp(host, program, resources, machine, options);
}

}  // namespace zoop
