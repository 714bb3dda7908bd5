#include "shell/app.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "raster/pacing.h"
#include "raster/probe_sheet.h"
#include "shell/emulation.h"
#include "shell/pause.h"
#include "shell/player_keys.h"
#include "shell/splash.h"
#include "shell/window_placement.h"
#include "shell/window_procedure.h"

namespace zoop {

namespace {

constexpr int kFallbackSheetSize = 512;  // probe sheet size when a sheet did not decode

void report(const ProgramTable& program, const std::string& text) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.programName.size()),
                 program.programName.data(), text.c_str());
}

// A bitmap that is missing or does not decode leaves its surface empty: transfers
// from it draw nothing, and the program goes on.
void loadBitmap(Host& host, const ProgramTable& program, const ResourceTable& resources, int id,
                Surface& surface) {
    std::string error;
    if (!host.loadBitmap(resources, id, surface, error)) {
        report(program, "bitmap " + std::to_string(id) + " " + error);
        surface = Surface();
    }
}

// At each slice end: a paused machine stands still here, and with pacesSlices every
// time slice is held to the pacer's period.
class SliceEnd final : public SliceObserver {
public:
    SliceEnd(const Z80& slicedMachine, FramePacer& slicePacer, const PauseGate& gate)
        : machine(slicedMachine), pacer(slicePacer), pause(gate) {}
    void sliceEnded() override {
        pause.holdWhilePaused(machine, pacer);
        pacer.paceSlice();
    }

private:
    const Z80& machine;
    FramePacer& pacer;
    const PauseGate& pause;
};

// "Zoop Quarble" -> "zoop-quarble", the name screenshots start with.
std::string fileStemOf(std::string_view programName) {
    std::string stem;
    for (const char c : programName) {
        stem += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return stem;
}

void replaceByProbe(Surface& sheet, int id) {
    const int width = sheet.empty() ? kFallbackSheetSize : sheet.width();
    const int height = sheet.empty() ? kFallbackSheetSize : sheet.height();
    sheet = makeProbeSheet(id, width, height);
}

}  // namespace

int runApp(Host& host, const ProgramTable& program, const ResourceTable& resources,
           ArcadeMachine& machine, const AppOptions& options) {
    if (const std::string problem = programTableProblem(program); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }

    // Another copy runs: end at once, leaving it alone.
    if (!host.acquireSingleInstance(program.windowClassName)) return 0;

    // The window opens centred on the cursor (or at its remembered place), zoom times
    // larger, inside the work area of that place's monitor.
    const Point anchor = options.openAt
                             ? Point{options.openAt->x + program.cornerOffsetX * options.zoom,
                                     options.openAt->y + program.cornerOffsetY * options.zoom}
                             : host.cursorPosition();
    const Rect area = host.workArea(anchor);
    const OpeningPlacement opening = placeOpeningWindow(
        {program.windowWidth, program.windowHeight}, {program.cornerOffsetX, program.cornerOffsetY},
        options.zoom, anchor, area);
    const int zoom = opening.zoom;
    if (zoom < options.zoom) {
        report(program, "--zoom " + std::to_string(options.zoom) + " does not fit the screen (" +
                            std::to_string(area.width) + " x " + std::to_string(area.height) +
                            " free): zoom " + std::to_string(zoom));
    }
    // A window that cannot be made is a failure, as a display that cannot be opened is
    // (the host has said why).
    if (!host.createWindow(opening.corner.x, opening.corner.y, program.windowWidth * zoom,
                           program.windowHeight * zoom)) {
        return 1;
    }
    if (options.onTop) host.keepOnTop();
    host.setArrowCursor();

    Display display;
    loadBitmap(host, program, resources, program.fontBitmapId, display.fontSurface);
    loadBitmap(host, program, resources, program.firstSheetBitmapId, display.tileSheet);
    loadBitmap(host, program, resources, program.secondSheetBitmapId, display.spriteSheet);
    if (options.probeSheets) {
        replaceByProbe(display.tileSheet, program.firstSheetBitmapId);
        replaceByProbe(display.spriteSheet, program.secondSheetBitmapId);
    }

    makeFrameSurfaces(program, display);
    // A changed frame is painted by the emulation thread itself as its pacing ends, where
    // the host lets it; otherwise the window thread is woken for it.
    WindowProcedure* framePainter = nullptr;  // set once the procedure exists
    FramePacer pacer(host, [&host, &framePainter](bool pictureChanged) {
        if (pictureChanged && framePainter) {
            framePainter->paintFrame();
        } else {
            host.frameDrawn(pictureChanged);
        }
    });
    display.pacer = &pacer;
    PauseGate pause;
    SliceEnd sliceEnd(machine, pacer, pause);
    pacer.pacesSlices = options.trueClock;
    machine.drawsBetweenFrames = options.trueClock;
    machine.sliceObserver = &sliceEnd;
    // The board takes its surfaces (and completes its sheets, where it does) here.
    machine.attachDisplay(display);
    if (options.prepareSheets) options.prepareSheets(display);

    EmulationThread emulation(host, machine, program.programName, resources.string1,
                              options.boxNamesMissingFiles);
    PlayerKeys playerKeys(host, machine, display, pause,
                          {.windowWidth = program.windowWidth,
                           .windowHeight = program.windowHeight,
                           .windowZoom = zoom,
                           .scale = options.screenshotScale,
                           .fileStem = fileStemOf(program.programName),
                           .programName = std::string(program.programName),
                           .folder = options.picturesFolder});
    WindowProcedure procedure(host, machine, display, machine.bindingLayout, emulation,
                              {program.windowWidth, program.windowHeight, zoom}, &playerKeys,
                              &pause);
    if (host.paintsFromEmulationThread()) framePainter = &procedure;
    drawSplash(display, program, host, options.splashNotice);

    HostEvent event;
    while (host.waitEvent(event) && event.type != HostEventType::quit) {
        procedure.handle(event);
    }

    // The emulation thread stops before the surfaces and the machine go.
    emulation.stop();
    if (machine.sliceObserver == &sliceEnd) machine.sliceObserver = nullptr;
    if (options.beforeRelease) options.beforeRelease(display);
    host.killTimer();
    if (options.windowLeftAt) options.windowLeftAt(host.windowPosition());
    host.destroyWindow();
    return 0;
}

}  // namespace zoop
