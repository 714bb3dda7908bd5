// The settings file's parser and writer on hostile text. A text that cannot be taken
// names a line of it and says why. A text that can is written as a program writes it
// (withSetting: one key of a program's section set to a value, as writePlace does with
// place), and the round trip must hold: the new text parses, that key reads back as
// set, every other key of that program and every key of another program read as
// before, and every line of the old text is still there, in order, but the one line
// the key replaced.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "shell/command_line.h"
#include "shell/settings.h"

namespace {

using zoop::Settings;
using zoop::fuzz::fault;
using zoop::fuzz::FuzzInput;

constexpr const char* kSections[] = {"quarble", "trovel"};

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A key and a value of it as a program or a player would write it, and what the
// program then reads.
struct Setting {
    std::string key;
    std::string value;
};

Setting settingOf(FuzzInput& in, Settings& expected) {
    switch (in.byte() % 6) {
    case 0: {
        const int x = in.word() - 32768;
        const int y = (in.word() << 4) - 500000;
        expected.place = zoop::WindowPlace{x, y};
        return {"place", std::to_string(x) + " " + std::to_string(y)};
    }
    case 1: {
        const int zoom = 1 + in.byte() % zoop::kMaxZoom;
        expected.zoom = zoom;
        return {"zoom", std::to_string(zoom)};
    }
    case 2: {
        const bool on = in.byte() & 1;
        const int which = in.byte() % 3;
        (which == 0   ? expected.onTop
         : which == 1 ? expected.trueClock
                      : expected.rememberPlace) = on;
        return {which == 0   ? "on-top"
                : which == 1 ? "true-clock"
                             : "remember-place",
                on ? "yes" : "no"};
    }
    case 3: {
        const int factor = 1 + in.byte() % zoop::kMaxScreenshotFactor;
        expected.screenshotScale = zoop::ScreenshotScale{zoop::ScreenshotScale::Kind::fixed,
                                                         factor};
        return {"screenshot-scale", std::to_string(factor)};
    }
    case 4:
        expected.screenshotScale = zoop::ScreenshotScale{zoop::ScreenshotScale::Kind::arcade, 4};
        return {"screenshot-scale", "arcade"};
    default: {
        // A folder: any bytes but the line end and the comment marks, not ending in a blank.
        std::string folder = in.byte() & 1 ? "~/" : "/";
        for (int length = in.byte() % 24; length > 0; --length) {
            const char c = static_cast<char>(in.byte());
            if (c != '\n' && c != '\r' && c != '#' && c != ';') folder += c;
        }
        while (folder.back() == ' ' || folder.back() == '\t') folder.pop_back();
        expected.roms = folder;
        return {"roms", folder};
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const size_t written = static_cast<size_t>(in.byte()) % 2;
    Settings expected;
    const Setting setting = settingOf(in, expected);
    const auto rest = in.rest();
    const std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());

    zoop::SettingsParse before[2];
    for (size_t i = 0; i < 2; ++i) {
        before[i] = zoop::parseSettings(text, kSections[i]);
        const zoop::SettingsParse& parse = before[i];
        if (!parse.ok()) {
            const auto lines = linesOf(text);
            if (parse.problemLine < 1 || static_cast<size_t>(parse.problemLine) > lines.size() ||
                parse.problem.empty() || parse.settings != Settings{}) {
                fault("a text refused without its line or its reason: line " +
                      std::to_string(parse.problemLine) + " of " + std::to_string(lines.size()));
            }
            return 0;
        }
    }

    const std::string after = zoop::withSetting(text, kSections[written], setting.key,
                                                setting.value);
    // The program written to reads the key as set, and the rest as before.
    Settings want = before[written].settings;
    if (setting.key == "place") want.place = expected.place;
    if (setting.key == "zoom") want.zoom = expected.zoom;
    if (setting.key == "on-top") want.onTop = expected.onTop;
    if (setting.key == "true-clock") want.trueClock = expected.trueClock;
    if (setting.key == "remember-place") want.rememberPlace = expected.rememberPlace;
    if (setting.key == "screenshot-scale") want.screenshotScale = expected.screenshotScale;
    if (setting.key == "roms") want.roms = expected.roms;
    for (size_t i = 0; i < 2; ++i) {
        const zoop::SettingsParse parse = zoop::parseSettings(after, kSections[i]);
        if (!parse.ok()) {
            fault("the text written does not parse: line " + std::to_string(parse.problemLine) +
                  ": " + parse.problem);
        }
        if (parse.settings != (i == written ? want : before[i].settings)) {
            fault(std::string(i == written ? "the section written to" : "another section") +
                  " reads otherwise after " + setting.key + " = " + setting.value);
        }
    }
    // Every old line where it was, but one replaced, or one put in, or a few added at
    // the end.
    const auto oldLines = linesOf(text);
    const auto newLines = linesOf(after);
    const auto sameFrom = [&](size_t oldAt, size_t newAt) {
        for (; oldAt < oldLines.size(); ++oldAt, ++newAt) {
            if (newAt >= newLines.size() || oldLines[oldAt] != newLines[newAt]) return false;
        }
        return true;
    };
    size_t first = 0;
    while (first < oldLines.size() && first < newLines.size() &&
           oldLines[first] == newLines[first]) {
        ++first;
    }
    const bool kept = first == oldLines.size() ||  // all there, more after them
                      (newLines.size() == oldLines.size() && sameFrom(first + 1, first + 1)) ||
                      (newLines.size() == oldLines.size() + 1 && sameFrom(first, first + 1));
    if (!kept) fault("the player's lines changed from line " + std::to_string(first + 1));
    return 0;
}
