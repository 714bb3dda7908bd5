// SdlHost — the Host over SDL2: one borderless window without a taskbar entry,
// presented through its window surface (no accelerated renderer), keys mapped to
// Windows virtual-key numbers, the single-instance lock of instance_lock.h, and the
// message box of SDL (or of the desktop's dialog programs, message_box.h). SIGTERM,
// SIGINT, SIGHUP and SIGQUIT arrive as quit (quit_signals.h), the close command as
// close; a lost X display ends the program at once (display_loss.h). Every child
// process ends with the program and holds nothing of it (child_guard.h). Game pads
// arrive as keys (game_pads.h).
//
// Only a driver that shows windows on a desktop is accepted: openDisplay() says so on
// standard error when there is none (SDL would otherwise run on without a window).
//
// On X11 the picture is put into the window over the window's own connection, only the
// part that changed, with no round trip (x11_presenter.h); a paint the program asks for
// is a flag and a write to the wake-up descriptor, not an event through SDL's queue.
// On X11 the message loop waits on the display connection and on a wake-up descriptor
// of its own, never inside SDL: SDL's wait wakes itself by sending an event to the
// window over a second connection, which can reach the server after the window is
// destroyed: a BadWindow error that Xlib reports by ending the process.
// SIGINT and SIGTERM are blocked on the threads of the program and taken only inside
// that wait.
#pragma once

#include <SDL2/SDL.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "shell/host/host.h"
#include "shell/host/sdl/game_pads.h"
#include "shell/host/sdl/instance_lock.h"
#include "shell/host/sdl/x11_presenter.h"
#include "shell/host/sdl/x11_window.h"

namespace zoop {

class SdlHost final : public Host {
public:
    SdlHost();
    ~SdlHost() override;

    // Starts SDL's video on a desktop's display; false, said on standard error, when it
    // cannot. The other calls open it when needed.
    bool openDisplay();

    bool acquireSingleInstance(std::string_view className) override;
    Point cursorPosition() override;
    Rect workArea(Point onScreen) override;
    bool createWindow(int x, int y, int width, int height) override;
    void keepOnTop() override;
    void destroyWindow() override;
    void setArrowCursor() override;
    bool waitEvent(HostEvent& event) override;
    void invalidate() override;
    void postQuit() override;
    void present(const Surface& surface) override;
    void presentPart(const Surface& surface, PictureArea area) override;
    bool presentZoomed(const Surface& picture, PictureArea area, int factor) override;
    bool paintsFromEmulationThread() const override { return x11Presenter.isOpen(); }
    Point windowPosition() override;
    void moveWindow(int x, int y) override;
    void captureMouse() override;
    void releaseMouse() override;
    void setTimer(uint32_t periodMs) override;
    void killTimer() override;
    void messageBox(std::string_view caption, std::string_view text) override;
    bool closeWaits() override;
    bool decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                      std::string& error) override;
    uint32_t tickCount() override;
    void sleep(uint32_t ms) override;

private:
    bool translate(const SDL_Event& sdlEvent, HostEvent& event);
    // Folds the motion events queued right behind a move into it.
    void takeRestOfMotion(HostEvent& event);
    // During a drag on X11: the pointer's position when it moved since the last event
    // (as a move), or the release of the button (which may have gone to another window).
    bool pollHeldPointer(HostEvent& event);
    // A client point on the screen by the window's position now (where the events do
    // not say where the cursor stood).
    Point onScreen(Point client);
    // Returns once SDL may have an event, a wake-up came, or timeoutMs (-1: no limit) passed.
    void waitForInput(int timeoutMs);
    void wake();
    // After a put of the picture from another thread than the window's: wakes the window
    // thread when the put took in events for it, which its wait on the connection would
    // not see.
    void afterPutElsewhere();

    bool videoStarted = false;
    bool x11 = false;             // the X11 video driver
    bool pointerGrabbed = false;  // captureMouse() holds the X pointer
    Point lastPointerScreen;      // the pointer's last root position the shell was given
    bool ownedBoxes = true;       // message boxes are owned by the window
    int displayFd = -1;           // the window's display connection, when the loop waits on it
    int wakeFd = -1;              // an eventfd written by invalidate() and postQuit()
    sigset_t waitMask{};          // the signal mask inside the wait: SIGINT and SIGTERM open
    SDL_Window* window = nullptr;
    std::thread::id windowThread;  // the thread that made the window and takes its events
    // On X11 the picture goes straight to the window (no round trip per frame), put by
    // the emulation thread as a frame ends, or by the window thread on an expose.
    X11Presenter x11Presenter;
    // present()'s source over the pixels of the surface last shown through SDL's blit.
    SDL_Surface* presentSource = nullptr;
    void releasePresentSource();
    SDL_Cursor* arrowCursor = nullptr;
    int windowWidth = 0;
    int windowHeight = 0;
    uint32_t paintEventType = 0;
    std::atomic<bool> paintPending{false};
    bool pumpBeforeWait = true;  // the display may have sent something SDL has not seen
    bool timerArmed = false;
    uint32_t timerDue = 0;
    uint32_t timerPeriod = 0;
    InstanceLock instanceLock;
    SdlGamePads gamePads;
    std::deque<HostEvent> padKeys;  // made by a pad, not yet handed out
    const std::chrono::steady_clock::time_point clockStart;
};

}  // namespace zoop
