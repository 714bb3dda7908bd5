/*
 * Merges the command line with the settings file into the options the application runs with, and
 * connects the user's folders to them. The settings are read first, since both the merge and the
 * remembered place draw on them.
 */
#include "shell/program_options.h"

#include <cstdio>

#include "shell/user_files.h"

namespace zoop {

AppOptions programOptions(const CommandLine& line, const Settings& settings) {
    AppOptions options;
    // Without a zoom on the command line or in the file, line.zoom still supplies the value.
    options.zoom = line.zoomGiven ? line.zoom : settings.zoom.value_or(line.zoom);
    options.trueClock = line.trueClock || settings.trueClock.value_or(false);
    options.onTop = line.onTop || settings.onTop.value_or(false);
    options.screenshotScale = settings.screenshotScale.value_or(ScreenshotScale{});
    return options;
}

ProgramSettings readProgramSettings(const ProgramAbout& about, std::string_view programName) {
    ProgramSettings read{readSettingsFile(settingsFilePath(), settingsSection(about)),
                         std::string(programName)};
    if (!read.file.report.empty()) {
        std::fprintf(stderr, "%s: %s\n", read.programName.c_str(), read.file.report.c_str());
    }
    return read;
}

void useUserFiles(const ProgramSettings& settings, AppOptions& options) {
    // Set before the early return, so screenshots have their folder even when the settings file is
    // unusable.
    options.picturesFolder = [] { return picturesFolder(); };
    const Settings& taken = settings.file.settings;
    if (!settings.file.usable || !taken.rememberPlace.value_or(false)) return;
    if (taken.place) options.openAt = Point{taken.place->x, taken.place->y};
    // Path, section and name are captured by value, so the callback does not depend on settings
    // staying alive.
    options.windowLeftAt = [path = settings.file.path, section = settings.file.section,
                            name = settings.programName](Point corner) {
        std::string error;
        if (!writePlace(path, section, {corner.x, corner.y}, error)) {
            std::fprintf(stderr, "%s: the window's place was not kept: %s\n", name.c_str(),
                         error.c_str());
        }
    };
}

}  // namespace zoop
