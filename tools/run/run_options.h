// zoop-run's command line and key script.
//
//   zoop-run BOARD [--roms DIR] [--frames N] [--keys SCRIPT]
//                  [--png FILE [--scale K | --icon N]]
//                  [--paced] [--true-clock] [--dump FILE] [--probe-sheets] [--splash]
//                  [--random-keys SEED] [--bound-keys]
//
// A key script is a list of FRAME:+KEY (press) and FRAME:-KEY (release), separated by
// spaces, in frame order; each is applied between drawn frame FRAME and the next (0:
// before the first). KEY is LEFT, UP, RIGHT, DOWN, CTRL, ESCAPE, PAUSE, F12, 0 to 9 or
// A to Z.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoop {

struct ScriptedKey {
    uint64_t frame;
    bool press;
    int virtualKey;
    bool operator==(const ScriptedKey&) const = default;
};

struct RunOptions {
    std::string board;
    std::string romFolder;  // empty: the board's demo ROM set
    uint64_t frames = 100;
    std::vector<ScriptedKey> keys;
    std::string pngFile;
    int scale = 1;
    int iconSize = 0;  // above 0: the PNG is the window's picture fitted to an N x N icon
    bool paced = false;
    bool trueClock = false;  // every slice paced, not every drawn frame
    std::string dumpFile;
    bool probeSheets = false;
    bool splash = false;      // stop on the splash, before the emulation starts
    bool randomKeys = false;  // keys pressed and released at random, from randomSeed
    uint64_t randomSeed = 0;
    bool boundKeys = false;  // print the keys the board binds instead of running
    bool help = false;
};

inline constexpr int kMaxScale = 16;
inline constexpr int kMaxIconSize = 1024;

// The virtual-key number of a key name, or -1.
int keyNameToVirtualKey(std::string_view name);
// Parses a key script; on failure returns nothing and says why in error.
std::optional<std::vector<ScriptedKey>> parseKeyScript(std::string_view script, std::string& error);
// Parses the arguments after the program name.
std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kRunUsage;

}  // namespace zoop
