#include "shell/screenshot.h"

#include <cstdio>

#include "raster/png_writer.h"
#include "shell/user_files.h"

namespace zoop {

namespace {

// Names tried in one second before giving up.
constexpr int kMaxAttempts = 1000;

}  // namespace

int screenshotFactor(ScreenshotScale scale, int windowZoom) {
    switch (scale.kind) {
    // Zooms and fixed factors below 1 are raised to 1, because the encoder returns nothing for a
    // smaller scale.
    case ScreenshotScale::Kind::windowZoom: return windowZoom < 1 ? 1 : windowZoom;
    case ScreenshotScale::Kind::arcade: return kArcadePixelsPerWindowPixel;
    case ScreenshotScale::Kind::fixed: return scale.factor < 1 ? 1 : scale.factor;
    }
    return 1;
}

std::string screenshotFileName(std::string_view command, const std::tm& time, int attempt) {
    char stamp[80];  // room for any value of the fields
    // tm counts years from 1900 and months from 0, so tm_mon 11 is written as 12.
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", time.tm_year + 1900,
                  time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    std::string name(command);
    name += stamp;
    if (attempt > 1) {
        name += '-';
        name += std::to_string(attempt);
    }
    name += ".png";
    return name;
}

ScreenshotResult saveScreenshot(const Surface& picture, int factor, const std::string& folder,
                                std::string_view command, const std::tm& time) {
    ScreenshotResult result;
    if (folder.empty()) {
        result.message = "screenshot not saved: there is no pictures folder (no home folder)";
        return result;
    }
    std::string error;
    if (!makeFolders(folder, error)) {
        result.message = "screenshot not saved: " + error;
        return result;
    }
    const std::string bytes = encodePng(picture, factor);
    if (bytes.empty()) {
        result.message = "screenshot not saved: there is no picture yet";
        return result;
    }
    // A folder containing a backslash is taken as a Windows path, and the file name is joined in
    // the same style.
    const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::string path = folder + separator + screenshotFileName(command, time, attempt);
        // Creation itself tells whether the name is taken; a separate test beforehand could be
        // outdated by the time the file is made.
        switch (createNewFile(path, bytes, error)) {
        case CreateResult::created:
            result.saved = true;
            result.path = path;
            result.message = "screenshot saved to " + path;
            return result;
        // This continues the for loop, not the switch, with the next attempt number.
        case CreateResult::exists: continue;
        case CreateResult::failed: result.message = "screenshot not saved: " + error; return result;
        }
    }
    result.message = "screenshot not saved: too many screenshots in " + folder + " this second";
    return result;
}

}  // namespace zoop
