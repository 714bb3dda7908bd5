// The settings file of a program on the disk: read once at start-up (a missing file is
// no settings; a file that cannot be read or parsed is reported and left alone) and,
// when remember-place is on, written again at the end with the window's place.
//
//     SettingsFile file = readSettingsFile(settingsFilePath(), "quarble");
//     if (!file.report.empty()) std::fprintf(stderr, "%s\n", file.report.c_str());
//     ... file.settings ...
//     if (!writePlace(file.path, "quarble", {x, y}, error)) ...
#pragma once

#include <string>
#include <string_view>

#include "shell/settings.h"

namespace zoop {

// Larger files are not read.
inline constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

struct SettingsFile {
    std::string path;
    std::string section;
    std::string text;     // as read; empty for a missing file
    Settings settings;    // empty unless usable
    bool usable = false;  // read and parsed, or missing: it may be written
    std::string report;   // why the file is left alone ("path:3: ..."), else empty
};

SettingsFile readSettingsFile(const std::string& path, std::string_view section);

// Writes place = X Y into the program's section of the file as it is now, keeping
// every other line, and makes the folder when it is missing; the file's lock
// (zoop.ini.lock beside it, FileLock of shell/user_files.h) is held from the read to
// the replace. A file that cannot be read or parsed now is left alone (false, and
// error says why).
bool writePlace(const std::string& path, std::string_view section, WindowPlace place,
                std::string& error);

}  // namespace zoop
