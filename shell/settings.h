// The player's settings file, as text: a [common] section and one section per program
// ([quarble], [trovel], ...), each of lines "key = value". '#' and ';' start a comment,
// on a line of its own or after a value. A program takes each key from its own section, else from
// [common], else the default; its command line wins over both (shell/program_options.h).
//
//     [common]
//     zoom = 2
//     [quarble]
//     remember-place = yes
//     place = 120 80          # written by the program when remember-place is on
//     roms = ~/roms/quarble   # the ROM folder (shell/rom_folder.h)
//
// parseSettings() reads the text for one program. A UTF-8 byte order mark at its start is
// the text's encoding mark. A line it cannot take (a bad value, a key or a section it
// does not know) is left out and named with what is wrong; every other line is taken.
// withSetting() gives the text with one key of one section set, every other line kept
// as it was.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zoop {

inline constexpr std::string_view kCommonSection = "common";

// How large a screenshot is: the window's picture as the window shows it (its zoom),
// the arcade's full size (four pixels per window pixel), or a fixed number of pixels
// per window pixel.
struct ScreenshotScale {
    enum class Kind { windowZoom, arcade, fixed };
    Kind kind = Kind::windowZoom;
    int factor = 1;  // fixed only
    bool operator==(const ScreenshotScale&) const = default;
};

inline constexpr int kArcadePixelsPerWindowPixel = 4;
inline constexpr int kMaxScreenshotFactor = 16;

struct WindowPlace {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPlace&) const = default;
};

// What a program's section and [common] say; a key neither names stays empty.
struct Settings {
    std::optional<int> zoom{};
    std::optional<bool> onTop{};
    std::optional<bool> trueClock{};
    std::optional<bool> rememberPlace{};
    std::optional<ScreenshotScale> screenshotScale{};
    std::optional<WindowPlace> place{};  // the program's own section only
    std::optional<std::string> roms{};   // the program's own section only, as written
    bool operator==(const Settings&) const = default;
};

// A line the parser left out.
struct SettingsProblem {
    int line = 0;         // 1-based
    std::string problem;  // what is wrong with it
    bool operator==(const SettingsProblem&) const = default;
};

struct SettingsParse {
    Settings settings;                      // what the other lines say
    std::vector<SettingsProblem> problems;  // in the order of the lines
    bool ok() const { return problems.empty(); }
};

// section: the program's own section name ("quarble"); programSections: every program's
// section, the ones besides [common] and the own section that are not misspelt.
SettingsParse parseSettings(std::string_view text, std::string_view section,
                            std::span<const std::string_view> programSections = {});

// The text with key = value in the section: the last such line replaced (the one the
// parser takes), or a line added at the end of the section (the section added at the
// end of the text when it has none).
std::string withSetting(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// yes, true, on or 1; no, false, off or 0; in any case. False for any other word.
bool parseYesNo(std::string_view text, bool& value);

// The keys and their values, for --help and README.TXT; with `forWindows`, in the words of
// a Windows user's folders.
std::string settingsHelp(bool forWindows = false);

}  // namespace zoop
