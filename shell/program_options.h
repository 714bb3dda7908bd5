// What a program runs with: its command line over its settings file. runProgram
// (shell/program_main.cpp) starts from here on a desktop.
//
//     const CommandLine line = parseCommandLine(program, about, arguments);
//     ProgramSettings settings = readProgramSettings(about);   // a bad file said on stderr
//     AppOptions options = programOptions(line, settings.file.settings);
//     useUserFiles(settings, options);          // remembered place, pictures folder
//     if (!enterRomFolder(host, line, settings, about)) return 2;
#pragma once

#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/program_about.h"
#include "shell/settings_file.h"

namespace zoop {

// The command line wins; what it leaves open comes from the settings.
AppOptions programOptions(const CommandLine& line, const Settings& settings);

struct ProgramSettings {
    SettingsFile file;
    std::string programName;  // heads the messages on standard error
};

// The user's settings file for the program; a file that cannot be read is named on
// standard error and no setting is taken from it; each line that cannot be taken is
// named there, with what is wrong, and the other lines are taken.
ProgramSettings readProgramSettings(const ProgramAbout& about, std::string_view programName);

// What the splash shows in place of its last line when the settings file has a fault
// (a player started from a menu sees no standard error): "ZOOP.INI LINE 3" for the
// first line left out, "BAD ZOOP.INI" for a file that cannot be read; else empty.
std::string settingsNotice(const SettingsFile& file);

// With remember-place on: the window opens at the place kept in the file and, when the
// program ends, the place it was left at is written there (a failure is said on
// standard error). Screenshots go to the user's pictures folder. A fault of the
// settings file is shown on the splash (settingsNotice).
void useUserFiles(const ProgramSettings& settings, AppOptions& options);

// Makes the ROM folder (shell/rom_folder.h) the program's current folder. False when
// the folder named cannot be used: why is said on standard error and in a box "Error",
// and the program ends with 2.
bool enterRomFolder(Host& host, const CommandLine& line, const ProgramSettings& settings,
                    const ProgramAbout& about);

}  // namespace zoop
