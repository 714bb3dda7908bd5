// Where a program reads its ROM files: the folder it is started in, unless one is
// named. The first of these that names one is taken:
//   1. --roms DIR on the command line;
//   2. roms = DIR in the program's own section of the settings file ("~", "$HOME" and
//      "$XDG_DATA_HOME", also as "${...}", stand for those folders at its start);
//   3. with --user-roms DEMO (how the Debian package's menu entries start the
//      programs): the player's own ROM folder, $XDG_DATA_HOME/zoop/roms/<program>/
//      (~/.local/share/zoop/roms/quarble/; made when missing), while it holds one of
//      the set's files (by name, in any case) or a zip archive; else the demo folder
//      DEMO, whose files belong to the package.
// The program makes the folder chosen its current folder before anything is loaded.
//
//     const RomFolder roms = chooseRomFolder(line, settings.file, about);
//     if (!roms.problem.empty()) { say it; return 2; }
//     if (!roms.folder.empty() && !enterFolder(roms.folder, error)) ...
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "machine/arcade_machine.h"
#include "shell/command_line.h"
#include "shell/program_about.h"
#include "shell/settings_file.h"

namespace zoop {

struct RomFolder {
    std::string folder;   // empty: the current folder
    std::string problem;  // why the folder named cannot be used (then folder is empty)
    std::string note;     // something to say on standard error, with the folder used
};

// True when the text names a folder the settings file may hold: an absolute path, or
// one starting with "~", "$HOME" or "$XDG_DATA_HOME" (or "${HOME}", "${XDG_DATA_HOME}")
// followed by the end or a separator.
bool namesFolder(std::string_view written);

// The folder as namesFolder() reads it, with its start put in; empty when that folder
// is unknown (no home).
std::string expandFolder(std::string_view written);

// The player's own ROM folder of a program: userDataFolder()/zoop/roms/<section>;
// empty without a home.
std::string userRomFolder(std::string_view section);
// The same for --help: the path, or "$XDG_DATA_HOME/zoop/roms/<section>" without a home.
std::string userRomFolderShown(std::string_view section);

// Whether the folder holds a file of one of the set's names (any case) or a zip archive.
bool holdsRomFiles(const std::string& folder, std::span<const ArcadeMachine::RomChunk> roms);

RomFolder chooseRomFolder(const CommandLine& line, const SettingsFile& settings,
                          const ProgramAbout& about);

}  // namespace zoop
