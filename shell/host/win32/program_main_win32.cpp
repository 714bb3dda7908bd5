// The entry point's shell over Win32: the program's own instance, its string 1 from
// the string table (LoadStringA) and its bitmaps from its resources (the host's
// LoadBitmapA).
#include <windows.h>

#include <string>

#include "shell/app.h"
#include "shell/host/win32/win32_host.h"
#include "shell/program_main.h"

namespace zoop {

namespace {

constexpr int kMissingRomStringId = 1;

}  // namespace

int runProgram(const ProgramTable& program, const ResourceTable& resources, ArcadeMachine& machine,
               PrepareSheets prepareSheets) {
    Win32Host host(GetModuleHandleA(nullptr));
    const std::string missingRomText = host.loadString(kMissingRomStringId);
    ResourceTable ownResources = resources;
    if (!missingRomText.empty()) ownResources.string1 = missingRomText;
    AppOptions options;
    if (prepareSheets) options.prepareSheets = prepareSheets;
    return runApp(host, program, ownResources, machine, options);
}

}  // namespace zoop
