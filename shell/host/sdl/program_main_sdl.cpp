// The entry point's shell over SDL2: the window of shell/host/sdl/sdl_host.h.
#include "shell/host/sdl/sdl_host.h"
#include "shell/program_main.h"

namespace zoop {

int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    const ProgramStart start = startProgram(argc, argv, about, program, machine, prepareSheets);
    if (!start.runs) return start.result;
    SdlHost host;
    // Without a desktop's display SDL would run on unseen; end at once, holding nothing.
    if (!host.openDisplay()) return 1;
    return runApp(host, program, resources, machine, start.options);
}

}  // namespace zoop
