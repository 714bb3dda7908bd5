// What a program says about itself: its command, version, keys and ROM files, for
// --help and --version. The program's entry (shell/program_entry.cpp) makes it from
// the board's descriptor (the name and the ROM set) and its keys (boards/<name>/help.txt,
// embedded by the build):
//
//     const ProgramAbout about{"zoop-quarble", "0.1", "keys: arrows move, 1 starts\n",
//                              QuarbleBoard::kRomTable, kProgramSections};
#pragma once

#include <span>
#include <string_view>

#include "machine/arcade_machine.h"

namespace zoop {

struct ProgramAbout {
    std::string_view command;                       // the program file's name, "zoop-quarble"
    std::string_view version;                       // the project's version, "0.1"
    std::string_view keys;                          // the keys, lines ending in '\n'
    std::span<const ArcadeMachine::RomChunk> roms;  // the ROM set, in loading order
    // Every program's section of the settings file ("quarble", "trovel", ...), so that
    // a section named otherwise is said to be misspelt.
    std::span<const std::string_view> settingsSections{};
};

}  // namespace zoop
