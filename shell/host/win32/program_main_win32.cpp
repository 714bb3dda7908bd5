// The entry point's shell over Win32: the program's own instance, its string 1 from
// the string table (LoadStringA) and its bitmaps from its resources (the host's
// LoadBitmapA). No one sees a Windows program's standard error, so its missing-ROM
// box itself names the folder and the files missing there.
#include <windows.h>

#include <cstdio>
#include <span>
#include <string>

#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/host/win32/win32_host.h"
#include "shell/program_main.h"
#include "shell/program_options.h"

namespace zoop {

namespace {

constexpr int kMissingRomStringId = 1;

}  // namespace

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
    Win32Host host(GetModuleHandleA(nullptr));
    const std::string missingRomText = host.loadString(kMissingRomStringId);
    ResourceTable ownResources = resources;
    if (!missingRomText.empty()) ownResources.string1 = missingRomText;
    const ProgramSettings settings = readProgramSettings(about, program.programName);
    if (!enterRomFolder(host, line, settings, about)) return 2;
    AppOptions options = programOptions(line, settings.file.settings);
    options.boxNamesMissingFiles = true;
    useUserFiles(settings, options);
    if (prepareSheets) {
        options.prepareSheets = [&machine, prepareSheets](Display& display) {
            prepareSheets(machine, display);
        };
    }
    return runApp(host, program, ownResources, machine, options);
}

}  // namespace zoop
