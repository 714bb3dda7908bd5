// WebHost — the Host over a canvas in a web page (the WebAssembly build).
//
// The window is a canvas of the page, the keys and the left button come from the
// page's events, and the message box is a note in the page (page_calls.h). The page
// has one thread: the emulation thread that the shell starts becomes a fiber
// (emulation_fiber.h), and the message loop in waitEvent() runs it one stretch at a
// time, in lockstep as the headless host does:
//
//   - The emulation yields in every wait of its pacing (sleep()) and after every drawn
//     frame (frameDrawn()). waitEvent() then delivers the paint and every input the
//     page has queued before it resumes the emulation, so an input reaches the
//     bindings between two frames, never inside one.
//   - Whenever nothing is due, waitEvent() returns to the browser (page_wait) until
//     the next wake-up, timer tick or input; and after each drawn frame it gives the
//     browser a turn even when the next frame is due at once, so a machine that cannot
//     keep up never holds the page.
//   - While the page is hidden, or holds the emulation after a given frame (a frame
//     step, page_holds), the emulation is not resumed.
//
//     WebHost host;
//     host.reportMissingFilesOf(board);
//     int result = runApp(host, program, resources, board, options);
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "machine/arcade_machine.h"
#include "shell/host/host.h"
#include "shell/host/web/emulation_fiber.h"

namespace zoop {

class WebHost final : public Host {
public:
    WebHost() = default;

    // The message box also names the machine's missing files and archive problems.
    void reportMissingFilesOf(const ArcadeMachine& machine) { romMachine = &machine; }

    bool acquireSingleInstance(std::string_view className) override;
    Point cursorPosition() override { return {}; }
    bool createWindow(int x, int y, int width, int height) override;
    void destroyWindow() override;
    void setArrowCursor() override {}
    bool waitEvent(HostEvent& event) override;
    void invalidate() override;
    void frameDrawn(bool pictureChanged) override;
    void postQuit() override { quitPosted = true; }
    void present(const Surface& surface) override;
    Point windowPosition() override { return position; }
    // The page has no panels and the canvas cannot be lost: the whole plane is work area.
    Rect workArea(Point) override { return {-(1 << 20), -(1 << 20), 1 << 21, 1 << 21}; }
    void keepOnTop() override {}  // the canvas is never covered by another window
    void moveWindow(int x, int y) override;
    void captureMouse() override {}
    void releaseMouse() override {}
    void setTimer(uint32_t periodMs) override;
    void killTimer() override { timerArmed = false; }
    void messageBox(std::string_view caption, std::string_view text) override;
    bool decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                      std::string& error) override;
    std::thread startThread(std::function<void()> body) override;
    uint32_t tickCount() override;
    void sleep(uint32_t ms) override;

private:
    void takePageInputs();           // the page's queued inputs -> queue
    bool emulationRunnable() const;  // started, not ended, neither held nor hidden
    bool emulationDue(double now) const;
    bool onEmulationFiber() const { return emulation && emulation->running(); }

    std::deque<HostEvent> queue;
    bool quitPosted = false;
    bool paintQueued = false;
    Point origin;    // where the window was opened
    Point position;  // where it is now
    int windowWidth = 0;
    int windowHeight = 0;
    std::vector<uint8_t> rgba;  // the presented picture as the canvas takes it

    bool timerArmed = false;
    uint32_t timerPeriod = 0;
    double timerDue = 0;

    std::unique_ptr<EmulationFiber> emulation;
    double emulationWake = 0;     // page time at which the emulation is resumed
    bool browserTurnDue = false;  // a frame was drawn since the browser's last turn
    double framesDrawn = 0;
    const ArcadeMachine* romMachine = nullptr;
};

}  // namespace zoop
