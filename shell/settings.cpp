#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "shell/command_line.h"
#include "shell/rom_folder.h"

namespace zoop {

namespace {

std::string_view trimmed(std::string_view text) {
    // The carriage return counts as blank, so files with Windows line ends parse the same way.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    // tolower is undefined for negative values other than EOF, so a char goes through unsigned
    // char first.
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// Some editors open a UTF-8 file with a byte order mark; it is not a part of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// "[common], [quarble], [trovel]": the sections a program takes or checks.
std::string sectionList(const std::string& own, std::span<const std::string_view> programSections) {
    std::string list;
    const auto add = [&list](std::string_view name) {
        if (!list.empty()) list += ", ";
        list += '[';
        list += name;
        list += ']';
    };
    add(kCommonSection);
    add(own);
    for (std::string_view other : programSections) {
        if (lowered(other) != own) add(lowered(other));
    }
    return list;
}

// The file's lines, without their line ends.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into text, which must outlive them. A final line end adds no empty line:
    // "a\n" gives one line, while "a\n\nb" gives three.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isComment(std::string_view line) {
    return line.empty() || line.front() == '#' || line.front() == ';';
}

// "[name]" -> name; false when the line is not a section line.
bool sectionOf(std::string_view line, std::string& name) {
    // The size test keeps a lone bracket from reaching the substr below, where size() - 2 would
    // wrap round.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
    name = lowered(trimmed(line.substr(1, line.size() - 2)));
    return true;
}

bool parseInt(std::string_view text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must use up the whole text, so "3x" fails, as do "+3" and a value too large for
    // int. value changes only on success.
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool parsePlace(std::string_view text, WindowPlace& place) {
    constexpr int kFarthest = 1 << 20;  // beyond any screen, but far from overflow
    // The first blank or comma ends x. In "12 , 40" the gap is the blank after 12, which leaves ",
    // 40"; the comma is then dropped and y is 40.
    const size_t gap = text.find_first_of(" \t,");
    if (gap == std::string_view::npos) return false;
    const std::string_view x = trimmed(text.substr(0, gap));
    std::string_view y = trimmed(text.substr(gap + 1));
    if (!y.empty() && y.front() == ',') y = trimmed(y.substr(1));
    // x may already be stored when y fails, so the caller must discard place on false.
    return parseInt(x, -kFarthest, kFarthest, place.x) &&
           parseInt(y, -kFarthest, kFarthest, place.y);
}

bool parseScale(std::string_view text, ScreenshotScale& scale) {
    const std::string word = lowered(text);
    if (word == "window") {
        scale = {};
        return true;
    }
    if (word == "arcade") {
        scale = {ScreenshotScale::Kind::arcade, kArcadePixelsPerWindowPixel};
        return true;
    }
    int factor = 0;
    if (!parseInt(text, 1, kMaxScreenshotFactor, factor)) return false;
    scale = {ScreenshotScale::Kind::fixed, factor};
    return true;
}

// Reads one key's value into settings; says what is wrong otherwise.
std::string takeValue(std::string_view key, std::string_view value, bool ownSection,
                      Settings& settings) {
    if (key == "zoom") {
        int zoom = 0;
        if (!parseInt(value, 1, kMaxZoom, zoom)) {
            return "zoom needs a whole number from 1 to " + std::to_string(kMaxZoom);
        }
        settings.zoom = zoom;
    } else if (key == "on-top" || key == "true-clock" || key == "remember-place") {
        bool on = false;
        if (!parseYesNo(value, on)) return std::string(key) + " needs yes or no";
        (key == "on-top"       ? settings.onTop
         : key == "true-clock" ? settings.trueClock
                               : settings.rememberPlace) = on;
    } else if (key == "screenshot-scale") {
        ScreenshotScale scale;
        if (!parseScale(value, scale)) {
            return "screenshot-scale needs window, arcade or a whole number from 1 to " +
                   std::to_string(kMaxScreenshotFactor);
        }
        settings.screenshotScale = scale;
    } else if (key == "roms") {
        if (!namesFolder(value)) {
            return "roms needs a folder: a full path, or one starting with ~/ or "
                   "$XDG_DATA_HOME/";
        }
        if (ownSection) settings.roms = std::string(value);
    } else if (key == "place") {
        WindowPlace place;
        if (!parsePlace(value, place)) return "place needs two whole numbers, x and y";
        if (!ownSection) return "";
        settings.place = place;
    } else {
        return "unknown key '" + std::string(key) +
               "' (the keys: zoom, on-top, true-clock, remember-place, screenshot-scale, place, "
               "roms)";
    }
    return "";
}

// Each key of common that the own section leaves empty.
void fillFrom(const Settings& common, Settings& own) {
    // An empty optional means the key was not given, so an explicit "no" in the program's own
    // section holds against a "yes" in the common one. Place is left out because the common
    // section may not contain it.
    if (!own.zoom) own.zoom = common.zoom;
    if (!own.onTop) own.onTop = common.onTop;
    if (!own.trueClock) own.trueClock = common.trueClock;
    if (!own.rememberPlace) own.rememberPlace = common.rememberPlace;
    if (!own.screenshotScale) own.screenshotScale = common.screenshotScale;
}

}  // namespace

bool parseYesNo(std::string_view text, bool& value) {
    const std::string word = lowered(text);
    for (const char* yes : {"yes", "true", "on", "1"}) {
        if (word == yes) return value = true, true;
    }
    for (const char* no : {"no", "false", "off", "0"}) {
        if (word == no) return value = false, true;
    }
    return false;
}

SettingsParse parseSettings(std::string_view text, std::string_view section,
                            std::span<const std::string_view> programSections) {
    const std::string own = lowered(section);
    const auto known = [&](const std::string& name) {
        if (name == kCommonSection || name == own) return true;
        return std::any_of(programSections.begin(), programSections.end(),
                           [&](std::string_view other) { return lowered(other) == name; });
    };
    Settings common;
    Settings mine;
    Settings elsewhere;  // other programs' sections: checked, then dropped
    SettingsParse parse;
    std::string current;
    bool inSection = false;
    bool inKnownSection = false;
    const std::vector<std::string_view> lines = linesOf(withoutByteOrderMark(text));
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = trimmed(lines[index]);
        const auto leaveOut = [&](std::string why) {
            parse.problems.push_back({static_cast<int>(index) + 1, std::move(why)});
        };
        if (isComment(line)) continue;
        if (std::string name; sectionOf(line, name)) {
            // The lines under a section it does not take are left out with it.
            current = name;
            inSection = true;
            inKnownSection = !name.empty() && known(name);
            if (name.empty()) {
                leaveOut("a section needs a name, as in [common]");
            } else if (!inKnownSection) {
                leaveOut("unknown section [" + name +
                         "] (the sections: " + sectionList(own, programSections) + ")");
            }
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            leaveOut("not a [section] and not key = value");
            continue;
        }
        if (!inSection) {
            leaveOut("a setting before the first [section]");
            continue;
        }
        if (!inKnownSection) continue;
        const std::string key = lowered(trimmed(line.substr(0, equals)));
        // A comment may follow the value; no value holds '#' or ';'.
        std::string_view value = line.substr(equals + 1);
        value = trimmed(value.substr(0, value.find_first_of("#;")));
        if ((key == "place" || key == "roms") && current == kCommonSection) {
            leaveOut(key + " belongs in a program's own section");
            continue;
        }
        Settings& target = current == kCommonSection ? common : current == own ? mine : elsewhere;
        // A bad value leaves the key as the lines before gave it.
        if (std::string why = takeValue(key, value, current == own, target); !why.empty()) {
            leaveOut(why);
        }
    }
    fillFrom(common, mine);
    parse.settings = mine;
    return parse;
}

std::string withSetting(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    const std::string wanted = lowered(section);
    const std::string wantedKey = lowered(key);
    const std::string setting = std::string(key) + " = " + std::string(value);
    std::vector<std::string> lines;
    for (std::string_view line : linesOf(text)) lines.emplace_back(line);
    // The key's last line in the section (which the parser takes when a key is there
    // twice, or the section is), else the place after the section's last setting.
    bool inWanted = false;
    bool sectionFound = false;
    size_t endOfWanted = 0;
    size_t keyLine = std::string::npos;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = trimmed(index == 0 ? withoutByteOrderMark(lines[index])
                                                         : lines[index]);
        if (std::string name; sectionOf(line, name)) {
            inWanted = name == wanted;
            if (inWanted) {
                sectionFound = true;
                endOfWanted = index + 1;
            }
            continue;
        }
        if (!inWanted || isComment(line)) continue;
        endOfWanted = index + 1;
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos &&
            lowered(trimmed(line.substr(0, equals))) == wantedKey) {
            keyLine = index;
        }
    }
    if (keyLine != std::string::npos) {
        lines[keyLine] = setting;
    } else if (sectionFound) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(endOfWanted), setting);
    } else {
        if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
        std::string header = "[";
        header.append(section);
        header += ']';
        lines.push_back(std::move(header));
        lines.push_back(setting);
    }
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        joined += '\n';
    }
    return joined;
}

std::string settingsHelp(bool forWindows) {
    const char* const romsFolder =
        forWindows ? "  roms = DIR           the ROM files are in the folder DIR (a full path, or\n"
                     "                       one starting with ~\\ for the user's own folder; in\n"
                     "                       the program's own section)\n"
                   : "  roms = DIR           the ROM files are in the folder DIR (a full path, or\n"
                     "                       one starting with ~/ or $XDG_DATA_HOME/; in the\n"
                     "                       program's own section)\n";
    return "  zoom = N             the window N times larger, 1 to " + std::to_string(kMaxZoom) +
           "\n"
           "  on-top = yes|no      the window stays above the others\n"
           "  true-clock = yes|no  every time slice takes its own time (as --true-clock)\n"
           "  remember-place = yes|no  open where the window was last left, not at the\n"
           "                       cursor (the program keeps place = X Y in its section)\n"
           "  screenshot-scale = window|arcade|N  F12's picture at the window's zoom, at\n"
           "                       the arcade's full size, or N pixels a window pixel\n" +
           romsFolder;
}

}  // namespace zoop
