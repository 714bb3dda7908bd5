// The settings file of a program on the disk: read once at start-up (a missing file is
// no settings; a file that cannot be read is reported and left alone; a line that
// cannot be taken is reported and left out, the others taken) and, when remember-place
// is on, written again at the end with the window's place.
//
//     SettingsFile file = readSettingsFile(settingsFilePath(), "quarble");
//     if (!file.report.empty()) std::fprintf(stderr, "%s\n", file.report.c_str());
//     ... file.settings ...
//     if (!writePlace(file.path, "quarble", {x, y}, error)) ...
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/settings.h"

namespace zoop {

// Larger files are not read.
inline constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

struct SettingsFile {
    std::string path;
    std::string section;
    std::string text;     // as read; empty for a missing file
    Settings settings;    // empty unless usable
    bool usable = false;  // read, or missing: it may be written
    // What is wrong with the file, a line each: why it is left alone ("path: ..."), or
    // each line left out ("path:3: ..."); empty when nothing is.
    std::string report;
    std::vector<SettingsProblem> problems;  // the lines left out
};

// programSections: every program's section (parseSettings of shell/settings.h).
SettingsFile readSettingsFile(const std::string& path, std::string_view section,
                              std::span<const std::string_view> programSections = {});

// Writes place = X Y into the program's section of the file as it is now, keeping
// every other line, and makes the folder when it is missing; the file's lock
// (zoop.ini.lock beside it, FileLock of shell/user_files.h) is held from the read to
// the replace. A file that cannot be read now is left alone (false, and error says
// why); lines left out are kept as they are.
bool writePlace(const std::string& path, std::string_view section, WindowPlace place,
                std::string& error);

}  // namespace zoop
