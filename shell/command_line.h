// A program's command line: no arguments plays as always; --zoom N shows the window N
// times larger; --true-clock paces every time slice instead of every drawn frame;
// --on-top keeps the window above the others (each switch also as --no-on-top and
// --on-top=yes|no, so that the line turns off what the settings file turns on); --roms DIR reads
// the ROM files from DIR;
// --user-roms DEMO reads them from the player's own ROM folder, or from the demo folder
// DEMO while that holds none (shell/rom_folder.h); --help and --version print and end
// with 0; anything else is refused with 2.
//
//     CommandLine line = parseCommandLine(program, about, {argv + 1, argv + argc});
//     if (line.action != CommandLineAction::run) { print line.output; return line.exitCode; }
//     options.zoom = line.zoom;
#pragma once

#include <optional>
#include <span>
#include <string>

#include "boards/program_table.h"
#include "shell/program_about.h"

namespace zoop {

inline constexpr int kMaxZoom = 8;

enum class CommandLineAction {
    run,     // play, with the options below
    print,   // print output on standard output, end with exitCode (0)
    refuse,  // print output on standard error, end with exitCode (2)
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::run;
    int exitCode = 0;
    std::string output;
    int zoom = 1;            // window pixels per pixel of the picture, 1 to kMaxZoom
    bool zoomGiven = false;  // --zoom was on the line (it wins over the settings file)
    // Each switch given on the line, yes or no, wins over the settings file; empty: not given.
    std::optional<bool> trueClock{};  // every time slice takes 20 ms of real time
    std::optional<bool> onTop{};      // the window stays above the other windows
    std::string roms;                 // --roms DIR: the ROM folder (empty: not given)
    std::string userRomsDemo;         // --user-roms DEMO: the demo folder (empty: not given)
};

CommandLine parseCommandLine(const ProgramTable& program, const ProgramAbout& about,
                             std::span<const char* const> arguments);

// The text of --help.
std::string programHelp(const ProgramTable& program, const ProgramAbout& about);

// The program's section of the settings file: its command without "zoop-" ("quarble").
std::string settingsSection(const ProgramAbout& about);

}  // namespace zoop
