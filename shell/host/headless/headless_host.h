// HeadlessHost — the Host for tests and zoop-run: no window system, a virtual clock,
// scripted events, captured frames and message boxes. Deterministic.
//
// Time. The clock starts at options.startTick and moves only when something waits:
// the emulation thread's sleep() advances it by the time slept, and while the
// emulation thread is not running (before the start timer, inside a message box,
// after it ended) an idle message loop jumps it to the next timer tick or scripted
// event. With options.realTime the clock and the sleeps are real instead.
//
// Lockstep. Every frame ends in frameDrawn() on the emulation thread. There the host
// queues the paint (when the picture changed), then the events scripted for after that frame, and
// blocks the emulation thread until the message loop has dispatched all of them. So a key scripted
// after frame N reaches the window procedure, and the bindings, exactly between frame N and frame N
// + 1. Events scripted after frame 0 are dispatched before the emulation thread's body starts.
//
//     HeadlessHost host({.frameLimit = 100});
//     host.postAfterFrame(10, HeadlessHost::keyDown(39));
//     runApp(host, program, resources, board);
//     host.framesDrawn(); host.lastPresented(); host.messageBoxes();
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "shell/host/host.h"

namespace zoop {

// The programs running at once on one headless desktop, by window class name.
class HeadlessDesktop {
public:
    bool acquire(std::string_view className);
    void release(std::string_view className);

private:
    std::mutex lock;
    std::set<std::string, std::less<>> heldClasses;
};

struct HeadlessOptions {
    bool realTime = false;   // real clock and sleeps (zoop-run --paced)
    uint32_t startTick = 0;  // tick count at start (virtual clock)
    Point cursor{320, 240};  // where the cursor stands on the screen
    // The work area of every point: by default larger than any window goes.
    Rect workArea{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
    uint64_t frameLimit = 0;             // quit right after this many drawn frames; 0: no limit
    bool quitOnMessageBox = false;       // a message box is recorded, closed at once, and the
                                         // message loop ends
    bool windowFails = false;            // createWindow() fails
    HeadlessDesktop* desktop = nullptr;  // shared single-instance registry; none: always alone
    // Called on the emulation thread after each drawn frame (its number given), with the
    // host's lock held; the events it appends are dispatched with that frame's scripted
    // ones. For scripts without end, such as zoop-run's random keys.
    std::function<void(uint64_t frame, std::vector<HostEvent>& events)> afterEachFrame{};
};

struct MessageBoxRecord {
    std::string caption;
    std::string text;
    uint32_t tick;  // tick count when it opened
};

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    // --- Script (before or during the run) ---
    // Delivered after the events already queued.
    void post(HostEvent event);
    // Delivered once the clock has advanced msAfterStart past the start. With
    // screenCoordinates, x and y of a mouse event are screen positions, turned into
    // client coordinates of the window's position when the event is delivered.
    void postAt(uint64_t msAfterStart, HostEvent event, bool screenCoordinates = false);
    // Delivered like postAt, with x, y and screen exactly as given: an event that was
    // made while the window stood elsewhere and queued while it moved.
    void postAsMadeAt(uint64_t msAfterStart, HostEvent event);
    // Delivered between drawn frame `frame` and the next (0: before the emulation starts).
    void postAfterFrame(uint64_t frame, HostEvent event);
    // Closes an open message box once the clock has advanced msAfterStart.
    void closeMessageBoxAt(uint64_t msAfterStart);

    static HostEvent keyDown(int key) { return {HostEventType::keyDown, key}; }
    static HostEvent keyUp(int key) { return {HostEventType::keyUp, key}; }
    static HostEvent mouse(HostEventType type, int x, int y, bool leftButton) {
        return {type, 0, x, y, leftButton};
    }
    static HostEvent mouse(HostEventType type, Point client, Point screen, bool leftButton) {
        HostEvent event{type, 0, client.x, client.y, leftButton};
        event.screen = screen;
        return event;
    }

    // --- Results (read once runApp has returned, or from the window procedure) ---
    uint64_t framesDrawn() const;
    uint64_t framesChanged() const;  // drawn frames whose picture changed
    uint64_t longestStill() const;   // the most drawn frames in a row that changed nothing
    const Surface& lastPresented() const { return presented; }
    int presentCount() const { return presents; }
    std::vector<MessageBoxRecord> messageBoxes() const;
    int threadsStarted() const;
    bool windowExists() const { return windowOpen; }
    bool windowWasCreated() const { return windowCreated; }
    Point windowSize() const { return {windowWidth, windowHeight}; }
    Point createdAt() const { return createdPosition; }
    const std::vector<Point>& windowMoves() const { return moves; }
    bool keptOnTop() const { return onTop; }
    bool mouseCaptured() const { return captured; }
    bool timerRunning() const;
    // The loop ran out of script and quit by itself.
    bool scriptExhausted() const;
    uint64_t msSinceStart() const;
    // Real time from the start of the emulation thread to its end (or to now).
    double emulationWallSeconds() const;

    // --- Host ---
    bool acquireSingleInstance(std::string_view className) override;
    Point cursorPosition() override { return opts.cursor; }
    Rect workArea(Point) override { return opts.workArea; }
    bool createWindow(int x, int y, int width, int height) override;
    void destroyWindow() override;
    void setArrowCursor() override {}
    bool waitEvent(HostEvent& event) override;
    void invalidate() override;
    void frameDrawn(bool pictureChanged) override;
    void postQuit() override;
    void present(const Surface& surface) override;
    Point windowPosition() override;
    void moveWindow(int x, int y) override;
    void keepOnTop() override { onTop = true; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    void setTimer(uint32_t periodMs) override;
    void killTimer() override;
    void messageBox(std::string_view caption, std::string_view text) override;
    bool decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                      std::string& error) override;
    std::thread startThread(std::function<void()> body) override;
    bool closeWaits() override;
    uint32_t tickCount() override;
    void sleep(uint32_t ms) override;

private:
    // What the x and y of a scripted mouse event are: client coordinates at delivery,
    // screen coordinates, or both as given (with screen).
    enum class Coordinates { client, screen, given };
    struct Queued {
        HostEvent event;
        Coordinates coordinates = Coordinates::client;
    };
    struct Timed {
        uint64_t at;
        Queued queued;
        bool closesMessageBox = false;
    };

    uint64_t nowLocked() const;
    bool moveDueLocked();  // due timed events and timer ticks -> queue
    bool nextDueLocked(uint64_t& when) const;
    void waitForDispatchLocked(std::unique_lock<std::mutex>& held);

    HeadlessOptions opts;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Queued> queue;
    std::vector<Timed> timed;  // in order of time, then of posting
    std::map<uint64_t, std::vector<Queued>> afterFrame;
    uint64_t virtualMs = 0;  // virtual time since start
    std::chrono::steady_clock::time_point realStart;
    bool uiWaiting = false;  // the message loop waits inside waitEvent()
    bool emulationBusy = false;
    bool released = false;  // closeWaits() was called
    bool boxOpen = false;
    bool boxCloseRequested = false;
    bool exhausted = false;
    bool timerArmed = false;
    uint64_t timerDue = 0;
    uint32_t timerPeriod = 0;
    uint64_t frames = 0;
    uint64_t changedFrames = 0;
    uint64_t stillFrames = 0;  // drawn frames since the picture last changed
    uint64_t longestStillFrames = 0;
    int threadCount = 0;
    std::chrono::steady_clock::time_point threadStart;
    std::chrono::steady_clock::time_point threadEnd;
    bool threadEnded = false;
    std::vector<MessageBoxRecord> boxes;

    // Touched by the user-interface thread only.
    std::string heldClass;
    bool windowCreated = false;
    bool windowOpen = false;
    Point position;
    Point createdPosition;
    std::vector<Point> moves;
    int windowWidth = 0;
    int windowHeight = 0;
    bool captured = false;
    bool onTop = false;
    Surface presented;
    int presents = 0;
};

}  // namespace zoop
