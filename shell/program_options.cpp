#include "shell/program_options.h"

#include <cstdio>

#include "shell/rom_folder.h"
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

bool enterRomFolder(Host& host, const CommandLine& line, const ProgramSettings& settings,
                    const ProgramAbout& about) {
    const RomFolder roms = chooseRomFolder(line, settings.file, about);
    const char* name = settings.programName.c_str();
    if (!roms.note.empty()) std::fprintf(stderr, "%s: %s\n", name, roms.note.c_str());
    std::string problem = roms.problem;
    if (problem.empty() && !roms.folder.empty()) {
        if (std::string error; !enterFolder(roms.folder, error)) {
            problem = "the ROM folder cannot be used: " + error;
        }
    }
    if (problem.empty()) return true;
    std::fprintf(stderr, "%s: %s\n", name, problem.c_str());
    host.messageBox("Error", settings.programName + ": " + problem + ".");
    return false;
}

}  // namespace zoop
