// The entry point's shell over Win32: the program's own instance, its string 1 from
// the string table (LoadStringA) and its bitmaps from its resources (the host's
// LoadBitmapA).
#include <windows.h>

#include <string>

#include "shell/host/win32/win32_host.h"
#include "shell/program_main.h"

namespace zoop {

namespace {

constexpr int kMissingRomStringId = 1;

}  // namespace

int runProgram(int argc, char** argv, const ProgramAbout& about, const ProgramTable& program,
               const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    const ProgramStart start = startProgram(argc, argv, about, program, machine, prepareSheets);
    if (!start.runs) return start.result;
    Win32Host host(GetModuleHandleA(nullptr));
    const std::string missingRomText = host.loadString(kMissingRomStringId);
    ResourceTable ownResources = resources;
    if (!missingRomText.empty()) ownResources.string1 = missingRomText;
    return runApp(host, program, ownResources, machine, start.options);
}

}  // namespace zoop
