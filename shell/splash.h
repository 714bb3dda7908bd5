// The splash screen: the program's lines in the five-pixel font (boards/splash_lines.h
// builds them), the program's pictures from its second sheet, then a repaint and the
// 3000 ms start timer whose first tick starts the emulation thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "boards/program_table.h"
#include "raster/display.h"
#include "shell/host/host.h"

namespace zoop {

inline constexpr uint32_t kStartDelayMs = 3000;

// Draws the lines and pictures into presentSurface (which is black); a notice, when not
// empty, takes the place of the last line.
void drawSplashPicture(Display& display, const ProgramTable& program, std::string_view notice = {});
// drawSplashPicture, then marks the window for repainting and starts the start timer.
void drawSplash(Display& display, const ProgramTable& program, Host& host,
                std::string_view notice = {});

}  // namespace zoop
