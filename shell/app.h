// The shell's main function, written once over a Host: single-instance test, window,
// surfaces and sheets, splash and start timer, message loop with the window
// procedure, and the orderly shutdown (the emulation thread is stopped and joined
// before the surfaces go). runProgram() calls it over SDL2; tests and zoop-run call it
// over the headless host.
//
//     HeadlessHost host(options);
//     int result = runApp(host, program, resources, board);  // a board's table and resources
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "boards/program_table.h"
#include "boards/resources.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"
#include "shell/host/host.h"
#include "shell/settings.h"

namespace zoop {

struct AppOptions {
    // Every sheet replaced by the standard probe sheet of its bitmap id (font kept).
    bool probeSheets = false;
    // Window pixels per picture pixel: the window, its placement and every paint are
    // this many times larger (1 to kMaxZoom of shell/command_line.h); lowered to the
    // largest that the work area takes.
    int zoom = 1;
    // Every time slice is paced to 20 ms of real time, not every drawn frame, and a board
    // draws at every slice end it counts (ArcadeMachine::drawsBetweenFrames).
    bool trueClock = false;
    // The window stays above the other windows.
    bool onTop = false;
    // The missing-ROM box names the folder and the files missing there after string 1
    // (where no one reads standard error).
    bool boxNamesMissingFiles = false;
    // Called on the user-interface thread once the machine has its Display and
    // before the splash: a board that completes its sheets at start-up does it here.
    std::function<void(Display&)> prepareSheets;
    // Called on the user-interface thread once the emulation thread has stopped and
    // before the surfaces are released.
    std::function<void(const Display&)> beforeRelease;
    // The window's corner, in place of the place centred on the cursor (a remembered
    // place).
    std::optional<Point> openAt{};
    // Called with the window's corner when the message loop has ended.
    std::function<void(Point)> windowLeftAt{};
    // F12's folder, asked at each screenshot; none: F12 saves nothing.
    std::function<std::string()> picturesFolder{};
    ScreenshotScale screenshotScale{};
    // Drawn on the splash in place of its last line (the maker's), when not empty: a
    // fault the player should know of, in the font's letters, digits, spaces and stops.
    std::string splashNotice{};
};

int runApp(Host& host, const ProgramTable& program, const ResourceTable& resources,
           ArcadeMachine& machine, const AppOptions& options = {});

}  // namespace zoop
