// ProgramHost — what one platform's host does differently as a program starts and
// ends, around the one runProgram (shell/program_main.cpp). Each host library gives
// its own through makeProgramHost(): SDL2's (shell/host/sdl/program_host_sdl.cpp),
// Win32's and the web page's; CMake links the one for the platform.
//
//     std::unique_ptr<ProgramHost> start = makeProgramHost();
//     if (!start->open(machine)) return 1;
//     ... start->adjust(options, resources); runApp(start->host(), ...);
#pragma once

#include <memory>

#include "boards/resources.h"
#include "machine/arcade_machine.h"
#include "shell/app.h"
#include "shell/host/host.h"

namespace zoop {

class ProgramHost {
public:
    virtual ~ProgramHost() = default;

    // The host the program's window lives in.
    virtual Host& host() = 0;
    // Readies the host before anything of the player's is read: false when the program
    // cannot run here (the host has said why), and it ends with 1.
    virtual bool open(ArcadeMachine& machine) = 0;
    // Whether the program reads the player's settings file, enters the ROM folder and
    // writes the player's files (a desktop's); a host without them runs with the
    // command line alone.
    virtual bool keepsUserFiles() const { return true; }
    // The host's own part of what the program runs with, just before it runs.
    virtual void adjust(AppOptions& options, ResourceTable& resources) {
        (void)options;
        (void)resources;
    }
    // Told the process result as the program ends, however it ends.
    virtual void ended(int result) { (void)result; }
};

// The platform's ProgramHost, with its host not yet open.
std::unique_ptr<ProgramHost> makeProgramHost();

}  // namespace zoop
