// F12's screenshot: the window's picture as a PNG file in the player's pictures
// folder, named by the program and the local time (zoop-quarble-20261219-013502.png,
// then -2, -3 ... in the same second), never over a file that is there. The folder
// is made when it is missing; a folder that cannot be written is reported, and play
// goes on.
//
//     ScreenshotResult shot = saveScreenshot(picture, 3, folder, "zoop-quarble", now);
//     std::fprintf(stderr, "%s\n", shot.message.c_str());
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "raster/surface.h"
#include "shell/settings.h"

namespace zoop {

// Pixels per window pixel of the saved picture, for a window at windowZoom.
int screenshotFactor(ScreenshotScale scale, int windowZoom);

// "<command>-YYYYMMDD-HHMMSS.png", or with "-<attempt>" before ".png" from attempt 2 on.
std::string screenshotFileName(std::string_view command, const std::tm& time, int attempt);

struct ScreenshotResult {
    bool saved = false;
    std::string path;     // the file written
    std::string message;  // where it was written, or why it was not
};

ScreenshotResult saveScreenshot(const Surface& picture, int factor, const std::string& folder,
                                std::string_view command, const std::tm& time);

}  // namespace zoop
