// The entry point's shell in a web page: the command line the page passes (--true-clock),
// the canvas host, and the page told when the program has ended.
#include <cstdio>
#include <span>

#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/host/web/page_calls.h"
#include "shell/host/web/web_host.h"
#include "shell/program_main.h"

namespace zoop {

int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                                 argc > 1 ? static_cast<size_t>(argc - 1) : 0);
    const CommandLine line = parseCommandLine(program, about, arguments);
    if (line.action != CommandLineAction::run) {
        std::fputs(line.output.c_str(), line.action == CommandLineAction::print ? stdout : stderr);
        page_program_ended(line.exitCode);
        return line.exitCode;
    }
    WebHost host;
    host.reportMissingFilesOf(machine);
    AppOptions options;
    // The page shows the canvas larger itself, its pixels kept square and sharp.
    options.zoom = 1;
    options.trueClock = line.trueClock.value_or(false);
    if (prepareSheets) {
        options.prepareSheets = [&machine, prepareSheets](Display& display) {
            prepareSheets(machine, display);
        };
    }
    const int result = runApp(host, program, resources, machine, options);
    page_program_ended(result);
    return result;
}

}  // namespace zoop
