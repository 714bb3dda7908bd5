#include "shell/player_help.h"

#include "shell/command_line.h"
#include "shell/game_pad.h"
#include "shell/settings.h"

namespace zoop {

std::string optionsHelp(std::string_view userRoms) {
    std::string text = "  --zoom N      the window N times larger, 1 to " +
                       std::to_string(kMaxZoom) + " (default 1), pixels kept square\n";
    text +=
        "  --true-clock  every 20 ms time slice of the machine takes 20 ms of real time, so\n"
        "                the machine runs at its own clock. Without it each drawn frame\n"
        "                waits 20 ms: a board that draws on every second slice runs two\n"
        "                slices per 20 ms, twice its clock (on every third, three times)\n"
        "  --on-top      the window stays above the other windows, so that no other\n"
        "                window can cover it\n"
        "  --no-true-clock, --no-on-top, --true-clock=yes|no, --on-top=yes|no\n"
        "                each switch off or on, whatever the settings file says\n"
        "  --roms DIR    the ROM files are in the folder DIR (wins over roms = in the\n"
        "                settings file)\n"
        "  --user-roms DEMO  the ROM files are in your own ROM folder,\n"
        "                ";
    text += userRoms;
    text +=
        "\n"
        "                (made when missing); while it holds none of them, the demo\n"
        "                ROM set in the folder DEMO plays (how the Debian package's menu\n"
        "                entries start the programs; --roms and roms = win over it)\n"
        "  --help        the options, the keys and the settings (this text)\n"
        "  --version     the program's name and version\n";
    return text;
}

std::string playerKeysHelp() {
    std::string text =
        "Drag the window with the left mouse button; Escape quits. P or Pause pauses the\n"
        "machine and resumes it (the picture dims while it stands still); F12 saves the\n"
        "picture as a PNG file in your pictures folder (the window's frame flashes).\n";
    text += kGamePadHelp;
#ifndef _WIN32
    // On Windows a second start leaves the running copy as it is.
    text +=
        "The window has no taskbar button: when it is minimised or lost behind others,\n"
        "start the program again, and the running one shows its window again.\n";
#endif
    return text;
}

std::string settingsFileHelp(std::string_view file, bool forWindows) {
    std::string text = "Settings are read from ";
    text += file;
    text +=
        ":\na [common] section and one for each program, named as its command without\n"
        "zoop- ([quarble] for zoop-quarble); the command line wins over the file:\n";
    text += settingsHelp(forWindows);
    text +=
        "A line the program cannot take (a misspelt key or section, a bad value) is named\n"
        "on standard error and, as ZOOP.INI LINE N, on the splash, and left out; the\n"
        "other lines are taken.\n";
    return text;
}

}  // namespace zoop
