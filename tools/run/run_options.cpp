#include "tools/run/run_options.h"

#include <array>
#include <charconv>
#include <utility>

namespace zoop {

const char* const kRunUsage =
    "usage: zoop-run BOARD [--roms DIR] [--frames N] [--keys SCRIPT]\n"
    "                [--png FILE [--scale K | --icon N]]\n"
    "                [--paced] [--true-clock] [--dump FILE] [--probe-sheets] [--splash]\n"
    "                [--random-keys SEED] [--bound-keys]\n"
    "  --roms DIR      the ROM files (default: the board's demo ROM set)\n"
    "  --frames N      stop right after the N-th drawn frame (default 100)\n"
    "  --keys SCRIPT   e.g. \"120:+RIGHT 180:-RIGHT 200:+1 202:-1\": press (+) or release (-)\n"
    "                  a key between frame N and the next, in frame order; keys LEFT UP\n"
    "                  RIGHT DOWN CTRL ESCAPE PAUSE F12, 0 to 9, A to Z (P and PAUSE\n"
    "                  pause and resume the machine)\n"
    "  --png FILE      the present surface after the last frame, K times larger with --scale K\n"
    "  --icon N        with --png: the window's picture fitted to an N x N icon on black\n"
    "  --paced         run in real time (default: as fast as the host can)\n"
    "  --true-clock    pace every 20 ms time slice, as the programs' --true-clock: the\n"
    "                  machine at its own clock (default: every drawn frame waits 20 ms)\n"
    "  --dump FILE     the 64 KB memory image after the last frame\n"
    "  --probe-sheets  every sheet replaced by the standard probe sheet\n"
    "  --splash        end on the splash, before the emulation starts (--png: the splash)\n"
    "  --random-keys SEED  besides the script, after each frame a key may go down or up\n"
    "                  at random (arrows, CTRL, 0 to 9; never ESCAPE), the same for a SEED\n"
    "  --bound-keys    print the virtual-key codes the board binds, and end\n";

namespace {

// A key whose name is longer than one character; digits and letters are worked out in
// keyNameToVirtualKey and need no entry.
struct NamedKey {
    std::string_view name;
    int virtualKey;
};

// clang-format off
constexpr std::array<NamedKey, 8> kNamedKeys = {{
    {"LEFT", 37}, {"UP", 38}, {"RIGHT", 39}, {"DOWN", 40}, {"CTRL", 17}, {"ESCAPE", 27},
    {"PAUSE", 19}, {"F12", 123},
}};
// clang-format on

bool parseNumber(std::string_view text, uint64_t& value) {
    if (text.empty()) return false;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must have been used, so \"12x\" is refused although from_chars reads 12 from
    // it. A sign or a leading space is refused too, and a number too large for 64 bits comes back
    // with an error status.
    return status == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Names must match exactly, in capitals: \"A\" gives 65 and \"LEFT\" gives 37, while \"a\" and
// \"left\" give -1.
int keyNameToVirtualKey(std::string_view name) {
    if (name.size() == 1 &&
        ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z')))
        return name[0];  // the virtual-key numbers of digits and letters are their characters
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == name) return key.virtualKey;
    }
    return -1;
}

// Cuts the script into entries at spaces, tabs and commas and checks them one by one; the first
// bad entry ends the parse. An empty script gives an empty list, which is not a failure.
std::optional<std::vector<ScriptedKey>> parseKeyScript(std::string_view script,
                                                       std::string& error) {
    std::vector<ScriptedKey> keys;
    size_t at = 0;
    while (at < script.size()) {
        if (script[at] == ' ' || script[at] == '\t' || script[at] == ',') {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < script.size() && script[end] != ' ' && script[end] != '\t' &&
               script[end] != ',')
            ++end;
        const std::string_view entry = script.substr(at, end - at);
        at = end;
        const size_t colon = entry.find(':');
        uint64_t frame = 0;
        // The order of the tests matters: the colon must be known to exist before it is used, and
        // the length is tested before the sign is read. \"5:\" has its colon at 1 and size 2, and
        // 1 + 2 > 2 refuses it. \"5:+\" passes with an empty key name, which the key lookup then
        // refuses.
        if (colon == std::string_view::npos || !parseNumber(entry.substr(0, colon), frame) ||
            colon + 2 > entry.size() || (entry[colon + 1] != '+' && entry[colon + 1] != '-')) {
            error = "bad key script entry '" + std::string(entry) +
                    "': write FRAME:+KEY to press or FRAME:-KEY to release";
            return std::nullopt;
        }
        const std::string_view name = entry.substr(colon + 2);
        const int virtualKey = keyNameToVirtualKey(name);
        if (virtualKey < 0) {
            error = "unknown key '" + std::string(name) + "' in '" + std::string(entry) +
                    "' (keys: LEFT UP RIGHT DOWN CTRL ESCAPE PAUSE F12 0-9 A-Z)";
            return std::nullopt;
        }
        // Comparing with the last key is enough, as those before it are already in order. Equal
        // frames pass, so several keys can change after the same frame.
        if (!keys.empty() && frame < keys.back().frame) {
            error = "key script out of frame order: '" + std::string(entry) +
                    "' comes after a key at frame " + std::to_string(keys.back().frame);
            return std::nullopt;
        }
        // \"120:+RIGHT\" is stored as frame 120, press true, key 39.
        keys.push_back({frame, entry[colon + 1] == '+', virtualKey});
    }
    return keys;
}

std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    RunOptions options;
    std::string script;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--roms") {
            if (!value(options.romFolder)) return std::nullopt;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!parseNumber(text, options.frames) || options.frames == 0) {
                error = "--frames needs a whole number above 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--keys") {
            if (!value(text)) return std::nullopt;
            script += " " + text;  // several --keys make one script
        } else if (arg == "--png") {
            if (!value(options.pngFile)) return std::nullopt;
        } else if (arg == "--scale") {
            if (!value(text)) return std::nullopt;
            uint64_t scale = 0;
            if (!parseNumber(text, scale) || scale < 1 || scale > kMaxScale) {
                error = "--scale needs a whole number from 1 to " + std::to_string(kMaxScale) +
                        ", not '" + text + "'";
                return std::nullopt;
            }
            options.scale = static_cast<int>(scale);
        } else if (arg == "--icon") {
            if (!value(text)) return std::nullopt;
            uint64_t size = 0;
            if (!parseNumber(text, size) || size < 1 || size > kMaxIconSize) {
                error = "--icon needs a whole number from 1 to " + std::to_string(kMaxIconSize) +
                        ", not '" + text + "'";
                return std::nullopt;
            }
            options.iconSize = static_cast<int>(size);
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (arg == "--true-clock") {
            options.trueClock = true;
        } else if (arg == "--dump") {
            if (!value(options.dumpFile)) return std::nullopt;
        } else if (arg == "--random-keys") {
            if (!value(text)) return std::nullopt;
            if (!parseNumber(text, options.randomSeed)) {
                error = "--random-keys needs a whole number (the seed), not '" + text + "'";
                return std::nullopt;
            }
            options.randomKeys = true;
        } else if (arg == "--probe-sheets") {
            options.probeSheets = true;
        } else if (arg == "--splash") {
            options.splash = true;
        } else if (arg == "--bound-keys") {
            options.boundKeys = true;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (options.board.empty()) {
            options.board = arg;
        } else {
            error = "one board only: '" + options.board + "' and '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.iconSize > 0 && (options.pngFile.empty() || options.scale != 1)) {
        error = "--icon needs --png and no --scale";
        return std::nullopt;
    }
    if (options.board.empty() && !options.help) {
        error = "which board?";
        return std::nullopt;
    }
    auto keys = parseKeyScript(script, error);
    if (!keys) return std::nullopt;
    options.keys = std::move(*keys);
    return options;
}

}  // namespace zoop
