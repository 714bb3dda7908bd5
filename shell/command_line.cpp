#include "shell/command_line.h"

#include <charconv>
#include <string_view>

#include "machine/rom_set_text.h"
#include "shell/player_help.h"
#include "shell/rom_folder.h"
#include "shell/settings.h"
#include "shell/user_files.h"

namespace zoop {

namespace {

// Starts from a new CommandLine, so options parsed before the bad argument are dropped and the
// caller sees only the refusal.
CommandLine refusal(const ProgramAbout& about, const std::string& why) {
    CommandLine line;
    line.action = CommandLineAction::refuse;
    line.exitCode = 2;
    line.output = std::string(about.command) + ": " + why + "\n" + "Try '" +
                  std::string(about.command) + " --help' for the options.\n";
    return line;
}

// Writes zoom only on success; after a false return the caller's value is unchanged.
bool parseZoom(std::string_view text, int& zoom) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check makes the number fill the whole text: "3x" stops at the x and fails. A number
    // too large for int fails through status.
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) return false;
    if (value < 1 || value > kMaxZoom) return false;
    zoom = value;
    return true;
}

// The switches of the line: each as the settings file's key of the same name.
struct Switch {
    std::string_view name;
    std::optional<bool> CommandLine::*value;
};
constexpr Switch kSwitches[] = {
    {"true-clock", &CommandLine::trueClock},
    {"on-top", &CommandLine::onTop},
};

enum class SwitchRead { other, taken, badValue };

// --name, --no-name, --name=yes|no (and the other words of the settings file).
SwitchRead readSwitch(std::string_view argument, std::string_view name,
                      std::optional<bool>& value) {
    if (!argument.starts_with("--")) return SwitchRead::other;
    argument.remove_prefix(2);
    if (argument.starts_with("no-") && argument.substr(3) == name) {
        value = false;
        return SwitchRead::taken;
    }
    if (!argument.starts_with(name)) return SwitchRead::other;
    argument.remove_prefix(name.size());
    if (argument.empty()) {
        value = true;
        return SwitchRead::taken;
    }
    if (argument.front() != '=') return SwitchRead::other;
    bool on = false;
    if (!parseYesNo(argument.substr(1), on)) return SwitchRead::badValue;
    value = on;
    return SwitchRead::taken;
}

}  // namespace

std::string programHelp(const ProgramTable& program, const ProgramAbout& about) {
    const std::string command(about.command);
    std::string text = "usage: " + command +
                       " [--zoom N] [--[no-]true-clock] [--[no-]on-top] [--roms DIR | --user-roms "
                       "DEMO]\n";
    text += "       " + command + " --help | --version\n\n";
    text += std::string(program.programName) +
            ": an arcade machine in a small borderless window.\n"
            "It reads its ROM files from the folder it is started in, or the one --roms or\n"
            "the settings file names.\n\n";
    text += optionsHelp(userRomFolderShown(settingsSection(about)));
    text += "\n";
    text += about.keys;
    if (!about.roms.empty()) text += romFilesText(about.roms);
    text += playerKeysHelp();
    const std::string settingsFile = settingsFilePath();
#ifdef _WIN32
    constexpr bool kWindows = true;
#else
    constexpr bool kWindows = false;
#endif
    text += '\n';
    text += settingsFileHelp(settingsFile.empty() ? "zoop/zoop.ini" : settingsFile, kWindows);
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
    // 5 is the length of "zoop-"; a command without that prefix is its own section name.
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
        SwitchRead read = SwitchRead::other;
        for (const Switch& each : kSwitches) {
            read = readSwitch(argument, each.name, line.*each.value);
            if (read != SwitchRead::other) break;
        }
        if (read == SwitchRead::badValue) {
            const std::string_view name = argument.substr(0, argument.find('='));
            return refusal(about, std::string(name) + " needs yes or no, not '" +
                                      std::string(argument.substr(name.size() + 1)) + "'");
        }
        if (read == SwitchRead::taken) continue;
        if (argument == "--roms" || argument == "--user-roms") {
            if (i + 1 >= arguments.size() || !arguments[i + 1] || !*arguments[i + 1]) {
                return refusal(about, std::string(argument) + " needs a folder");
            }
            (argument == "--roms" ? line.roms : line.userRomsDemo) = arguments[++i];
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
