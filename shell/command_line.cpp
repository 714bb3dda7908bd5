#include "shell/command_line.h"

#include <charconv>
#include <string_view>

#include "machine/rom_set_text.h"
#include "shell/game_pad.h"
#include "shell/rom_folder.h"
#include "shell/settings.h"
#include "shell/user_files.h"

namespace zoop {

namespace {

CommandLine refusal(const ProgramAbout& about, const std::string& why) {
    CommandLine line;
    line.action = CommandLineAction::refuse;
    line.exitCode = 2;
    line.output = std::string(about.command) + ": " + why + "\n" + "Try '" +
                  std::string(about.command) + " --help' for the options.\n";
    return line;
}

bool parseZoom(std::string_view text, int& zoom) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) return false;
    if (value < 1 || value > kMaxZoom) return false;
    zoom = value;
    return true;
}

}  // namespace

std::string programHelp(const ProgramTable& program, const ProgramAbout& about) {
    const std::string command(about.command);
    std::string text = "usage: " + command +
                       " [--zoom N] [--true-clock] [--on-top] [--roms DIR | --user-roms DEMO]\n";
    text += "       " + command + " --help | --version\n\n";
    text += std::string(program.programName) +
            ": an arcade machine in a small borderless window.\n"
            "It reads its ROM files from the folder it is started in, or the one --roms or\n"
            "the settings file names. Drag the window with the left mouse button; Escape\n"
            "quits.\n\n";
    text += "  --zoom N      the window N times larger, 1 to " + std::to_string(kMaxZoom) +
            " (default 1), pixels kept square\n";
    text +=
        "  --true-clock  every 20 ms time slice of the machine takes 20 ms of real time, so\n"
        "                the machine runs at its own clock. Without it each drawn frame\n"
        "                waits 20 ms: a board that draws on every second slice runs two\n"
        "                slices per 20 ms, twice its clock (on every third, three times)\n";
    text +=
        "  --on-top      the window stays above the other windows, so that no other\n"
        "                window can cover it\n";
    text +=
        "  --roms DIR    the ROM files are in the folder DIR (wins over roms = in the\n"
        "                settings file)\n"
        "  --user-roms DEMO  the ROM files are in your own ROM folder, " +
        userRomFolderShown(settingsSection(about)) +
        "\n"
        "                (made when missing); while it holds none of them, the demo\n"
        "                ROM set in the folder DEMO plays (how the Debian package's menu\n"
        "                entries start the programs; --roms and roms = win over it)\n";
    text += "  --help        this text\n";
    text += "  --version     the program's name and version\n\n";
    text += about.keys;
    if (!about.roms.empty()) text += romFilesText(about.roms);
    text +=
        "P or Pause pauses the machine and resumes it (the picture dims while it stands\n"
        "still); F12 saves the picture as a PNG file in your pictures folder.\n";
    text += kGamePadHelp;
    const std::string settingsFile = settingsFilePath();
    text += "\nSettings are read from " + (settingsFile.empty() ? "zoop/zoop.ini" : settingsFile) +
            ", a [common] section and one\nfor each program ([" + settingsSection(about) +
            "] here); the command line wins over the file:\n";
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    text += settingsHelp(kWindows);
    text +=
        "\nThe ROM file names may be written in any case; a file not in the folder is also\n"
        "looked for in the zip archives there. README.TXT says more: ";
    text += kWindows
                ? "at the top of the zip\narchive, and in the folder Zoop is installed in.\n"
                : "beside the program\nin the build, in share/doc/zoop where it is installed.\n";
    return text;
}

std::string settingsSection(const ProgramAbout& about) {
    std::string_view command = about.command;
    if (command.starts_with("zoop-")) command.remove_prefix(5);
    return std::string(command);
}

CommandLine parseCommandLine(const ProgramTable& program, const ProgramAbout& about,
                             std::span<const char* const> arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument == "--help" || argument == "-h") {
            CommandLine help;
            help.action = CommandLineAction::print;
            help.output = programHelp(program, about);
            return help;
        }
        if (argument == "--version") {
            CommandLine version;
            version.action = CommandLineAction::print;
            version.output = std::string(program.programName) + " " + std::string(about.version) +
                             "\n";
            return version;
        }
        if (argument == "--roms" || argument == "--user-roms") {
            if (i + 1 >= arguments.size() || !arguments[i + 1] || !*arguments[i + 1]) {
                return refusal(about, std::string(argument) + " needs a folder");
            }
            (argument == "--roms" ? line.roms : line.userRomsDemo) = arguments[++i];
        } else if (argument == "--true-clock") {
            line.trueClock = true;
        } else if (argument == "--on-top") {
            line.onTop = true;
        } else if (argument == "--zoom" || argument.starts_with("--zoom=")) {
            std::string_view value;
            if (argument == "--zoom") {
                if (i + 1 >= arguments.size() || !arguments[i + 1])
                    return refusal(about,
                                   "--zoom needs a number from 1 to " + std::to_string(kMaxZoom));
                value = arguments[++i];
            } else {
                value = argument.substr(7);
            }
            if (!parseZoom(value, line.zoom)) {
                return refusal(about, "--zoom needs a whole number from 1 to " +
                                          std::to_string(kMaxZoom) + ", not '" +
                                          std::string(value) + "'");
            }
            line.zoomGiven = true;
        } else {
            return refusal(about, "unknown argument '" + std::string(argument) + "'");
        }
    }
    return line;
}

}  // namespace zoop
