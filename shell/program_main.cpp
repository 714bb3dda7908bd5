#include "shell/program_main.h"

#include "shell/app.h"
#include "shell/host/sdl/sdl_host.h"

namespace zoop {

int runProgram(const ProgramTable& program, const ResourceTable& resources,
               ArcadeMachine& machine, PrepareSheets prepareSheets) {
    SdlHost host;
    // Without a desktop's display SDL would run on unseen; end at once, holding nothing.
    if (!host.openDisplay()) return 1;
    AppOptions options;
    if (prepareSheets) options.prepareSheets = prepareSheets;
    return runApp(host, program, resources, machine, options);
}

}  // namespace zoop
