#include "shell/host/sdl/sdl_host.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "shell/host/bitmap_decode.h"
#include "shell/host/sdl/child_guard.h"
#include "shell/host/sdl/child_processes.h"
#include "shell/host/sdl/display_connection.h"
#include "shell/host/sdl/display_loss.h"
#include "shell/host/sdl/event_translation.h"
#include "shell/host/sdl/message_box.h"
#include "shell/host/sdl/quit_signals.h"
#include "shell/host/sdl/x11_window.h"

namespace zoop {

namespace {

// Message boxes still open on some thread, and whether the program is closing them.
// Static, because a thread left inside a box at exit must not touch the host once the
// box returns.
std::atomic<int> openMessageBoxes{0};
std::atomic<bool> closingMessageBoxes{false};

constexpr auto kBoxCloseLimit = std::chrono::seconds(2);
constexpr auto kBoxClosePoll = std::chrono::milliseconds(5);
// How often a drag asks the X server where the pointer is, when no event says so.
constexpr int kDragPollMs = 10;

// The video drivers that put a window on a desktop; SDL's others (offscreen, dummy,
// a console's framebuffer) show the user nothing.
bool showsWindows(const char* driver) {
    for (const char* desktop : {"x11", "wayland", "windows", "cocoa"}) {
        if (driver && std::strcmp(driver, desktop) == 0) return true;
    }
    return false;
}

// Says that there is no display to show the window on: the one the environment names,
// and why.
void reportNoDisplay(const std::string& why) {
    std::string named;
    if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) {
        named = std::string(" \"") + x11 + "\"";
    }
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
        named += (named.empty() ? "" : " or") + std::string(" Wayland \"") + wayland + "\"";
    }
    if (named.empty()) named = ": DISPLAY is not set";
    std::fprintf(stderr, "cannot open display%s (%s)\n", named.c_str(), why.c_str());
}

// On Wayland a window cannot place itself: a press anywhere in it asks the compositor
// to move it with the pointer.
SDL_HitTestResult dragAnywhere(SDL_Window*, const SDL_Point*, void*) {
    return SDL_HITTEST_DRAGGABLE;
}

}  // namespace

SdlHost::SdlHost() : clockStart(std::chrono::steady_clock::now()) {}

SdlHost::~SdlHost() {
    destroyWindow();
    gamePads.stop();
    if (arrowCursor) SDL_FreeCursor(arrowCursor);
    // SDL stays up while a box is open on another thread; the process exit ends both.
    if (videoStarted && openMessageBoxes.load() == 0) SDL_Quit();
    if (wakeFd >= 0) close(wakeFd);
}

bool SdlHost::openDisplay() {
    if (videoStarted) return true;
    // The first click on the window also starts a drag.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Before SDL can fork the process of a message box.
    guardChildProcesses();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reportNoDisplay(SDL_GetError());
        return false;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); !showsWindows(driver)) {
        reportNoDisplay(std::string("SDL found only its \"") + (driver ? driver : "") +
                        "\" video driver, which shows no window");
        SDL_Quit();
        return false;
    }
    videoStarted = true;
    x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    if (x11) {
        // The window surface in plain memory, not a texture of an accelerated renderer
        // (which under a software GL costs several times the CPU for this tiny window).
        // A Wayland window has no such surface: there SDL's texture is the only way.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The X events, for the pointer's root position (x11_window.h).
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        // The host holds the pointer during a drag itself (captureMouse): SDL's capture
        // follows its idea of the keyboard focus and lets go of the pointer with it.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    }
    endOnHangupAsOnTerm();
    if (x11) endAtOnceOnLostDisplay();
    gamePads.start();
    // SDL's X11 box places a box owned by a window at twice the window's offset from
    // the screen's corner, off the screen unless the window is near that corner; a
    // box of its own is centred on the screen.
    ownedBoxes = !x11;
    paintEventType = SDL_RegisterEvents(1);
    return paintEventType != static_cast<uint32_t>(-1);
}

bool SdlHost::acquireSingleInstance(std::string_view className) {
    if (!openDisplay()) return true;  // nothing to show: the program ends anyway
    const std::string name = instanceLockName(
        geteuid(), displayIdentityOfEnvironment(SDL_GetCurrentVideoDriver()), className);
    std::string error;
    switch (instanceLock.acquire(name, error)) {
    case InstanceLockResult::acquired: return true;
    case InstanceLockResult::heldElsewhere: return false;
    case InstanceLockResult::unavailable:
        // Whether another copy runs cannot be told; this one runs.
        std::fprintf(stderr, "single-instance lock unavailable, running anyway (%s)\n",
                     error.c_str());
        return true;
    }
    return true;
}

Point SdlHost::cursorPosition() {
    if (!openDisplay()) return {};
    Point cursor;
    SDL_GetGlobalMouseState(&cursor.x, &cursor.y);
    return cursor;
}

Rect SdlHost::workArea(Point onScreen) {
    if (!openDisplay()) return {};
    const int displays = SDL_GetNumVideoDisplays();
    int chosen = 0;
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 &&
            Rect{bounds.x, bounds.y, bounds.w, bounds.h}.contains(onScreen)) {
            chosen = i;
            break;
        }
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(chosen, &usable) != 0 &&
        SDL_GetDisplayBounds(chosen, &usable) != 0) {
        return {onScreen.x, onScreen.y, 1, 1};  // nothing known: the point itself
    }
    return {usable.x, usable.y, usable.w, usable.h};
}

bool SdlHost::createWindow(int x, int y, int width, int height) {
    if (!openDisplay()) return false;
    window = SDL_CreateWindow("", x, y, width, height,
                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    windowWidth = width;
    windowHeight = height;
    windowThread = std::this_thread::get_id();
    // Without a way to draw into it, nothing would ever be shown: end instead.
    x11Presenter.open(window);
    if (!x11Presenter.isOpen() && !SDL_GetWindowSurface(window)) {
        std::fprintf(stderr,
                     "cannot show a window on the \"%s\" display: no surface to draw in (%s)\n",
                     SDL_GetCurrentVideoDriver(), SDL_GetError());
        destroyWindow();
        return false;
    }
    if (!x11) SDL_SetWindowHitTest(window, dragAnywhere, nullptr);
    // A new window of a program started from a menu or a terminal has the keyboard;
    // some window managers give it only when asked.
    SDL_RaiseWindow(window);
    displayFd = displayConnectionFd(window);
    if (displayFd >= 0 && wakeFd < 0) {
        wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // Signals that SDL turns into quit reach this thread only inside the wait;
        // threads started from here on inherit the block.
        sigset_t quitSignals;
        sigemptyset(&quitSignals);
        sigaddset(&quitSignals, SIGINT);
        sigaddset(&quitSignals, SIGTERM);
        if (wakeFd >= 0 && pthread_sigmask(SIG_BLOCK, &quitSignals, &waitMask) == 0) {
            sigdelset(&waitMask, SIGINT);
            sigdelset(&waitMask, SIGTERM);
        }
    }
    if (wakeFd < 0) displayFd = -1;  // SDL's own wait, then
    return true;
}

void SdlHost::destroyWindow() {
    if (!window) return;
    x11Presenter.close();
    releasePresentSource();
    SDL_DestroyWindow(window);
    window = nullptr;
    displayFd = -1;
}

void SdlHost::keepOnTop() {
    if (window) SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
}

void SdlHost::setArrowCursor() {
    if (!arrowCursor) arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrowCursor) SDL_SetCursor(arrowCursor);
}

bool SdlHost::translate(const SDL_Event& sdlEvent, HostEvent& event) {
    const SdlEventContext context{x11, windowPosition(), paintEventType};
    if (!translateSdlEvent(sdlEvent, context, event)) return false;
    if (sdlEvent.type == SDL_SYSWMEVENT) lastPointerScreen = event.screen;
    if (sdlEvent.type == paintEventType) paintPending.store(false);
    return true;
}

bool SdlHost::waitEvent(HostEvent& event) {
    for (;;) {
        if (!padKeys.empty()) {
            event = padKeys.front();
            padKeys.pop_front();
            return true;
        }
        int timeout = -1;
        if (timerArmed) {
            const uint32_t now = tickCount();
            const auto late = static_cast<int32_t>(now - timerDue);
            if (late >= 0) {
                timerDue = now + timerPeriod;
                event = {HostEventType::timer};
                return true;
            }
            timeout = -late;
        }
        SDL_Event sdlEvent;
        if (pointerGrabbed) timeout = timeout < 0 ? kDragPollMs : std::min(timeout, kDragPollMs);
        if (displayFd >= 0) {
            if (paintPending.exchange(false)) {
                event = {HostEventType::paint};
                event.changedOnly = true;
                return true;
            }
            // What SDL has queued, without another look at the display: waitForInput()
            // looks once before it waits.
            if (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
                if (pollHeldPointer(event)) return true;
                const int padLook = gamePads.lookIntervalMs();
                if (padLook >= 0 && (timeout < 0 || padLook < timeout)) timeout = padLook;
                waitForInput(timeout);
                continue;
            }
        } else {
            // SDL's own wait sees no descriptor of ours: later starts are answered
            // between events.
            instanceLock.answerRequests();
            const int got = timeout < 0 ? SDL_WaitEvent(&sdlEvent)
                                        : SDL_WaitEventTimeout(&sdlEvent, timeout);
            if (!got) {
                if (timeout < 0) return false;  // an error, not a timeout
                if (pollHeldPointer(event)) return true;
                continue;
            }
        }
        // Whatever the window procedure does next may leave events in Xlib's queue.
        pumpBeforeWait = true;
        if (gamePads.handle(sdlEvent, padKeys)) continue;
        if (translate(sdlEvent, event)) {
            if (event.type == HostEventType::mouseMove) {
                takeRestOfMotion(event);
                // The button went up while the pointer was not ours: its release went to
                // another window.
                if (pointerGrabbed && !event.leftButton) event.type = HostEventType::leftButtonUp;
            }
            return true;
        }
    }
}

bool SdlHost::pollHeldPointer(HostEvent& event) {
    X11PointerReport report;
    if (!pointerGrabbed || !queryX11Pointer(window, report)) return false;
    if (report.leftHeld && report.screen == lastPointerScreen) return false;
    lastPointerScreen = report.screen;
    event = {report.leftHeld ? HostEventType::mouseMove : HostEventType::leftButtonUp};
    event.x = report.client.x;
    event.y = report.client.y;
    event.screen = report.screen;
    event.leftButton = report.leftHeld;
    return true;
}

void SdlHost::takeRestOfMotion(HostEvent& event) {
    // One move of the window for all the motion that has arrived: the latest position
    // stands for the others, so queued motion never piles up into a backlog of moves.
    SDL_PumpEvents();
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           passesInsideMotion(next)) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        HostEvent later;
        if (translate(next, later) && later.type == HostEventType::mouseMove) event = later;
    }
}

void SdlHost::waitForInput(int timeoutMs) {
    // What the display sent since the last look, or what Xlib has already read, goes
    // to SDL's queue first; the wait starts only when there is nothing.
    // After a wake-up for a paint alone, with nothing in Xlib's queue, the display has
    // sent nothing and the look is left out.
    if (pumpBeforeWait || x11Presenter.eventsQueued()) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || paintPending.load()) return;
    }
    // A later start's connection to the single-instance lock (-1: none held) is
    // answered here too.
    pollfd watched[3] = {
        {displayFd, POLLIN, 0}, {wakeFd, POLLIN, 0}, {instanceLock.requestFd(), POLLIN, 0}};
    const timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    // A quitting signal lands here; SDL's handler notes it and the next pump posts quit.
    const int ready = ppoll(watched, 3, timeoutMs < 0 ? nullptr : &limit, &waitMask);
    pumpBeforeWait = ready <= 0 || watched[0].revents != 0 || !x11Presenter.isOpen();
    if (watched[1].revents & POLLIN) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t taken = read(wakeFd, &wakes, sizeof wakes);
    }
    if (watched[2].revents & POLLIN) instanceLock.answerRequests();
}

void SdlHost::wake() {
    if (wakeFd < 0) return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

void SdlHost::invalidate() {
    // One paint in the queue at a time, however often frames arrive.
    if (paintPending.exchange(true)) return;
    if (displayFd >= 0) {
        wake();  // the loop's own wait sees the flag
        return;
    }
    SDL_Event paint{};
    paint.type = paintEventType;
    if (SDL_PushEvent(&paint) != 1) {
        paintPending.store(false);
        return;
    }
    wake();
}

void SdlHost::postQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    wake();
}

void SdlHost::present(const Surface& surface) {
    presentPart(surface, {0, 0, windowWidth, windowHeight});
}

void SdlHost::presentPart(const Surface& surface, PictureArea area) {
    if (!window || surface.empty()) return;
    const PictureArea part = clipTo(clipTo(area, windowWidth, windowHeight), surface.width(),
                                    surface.height());
    if (part.empty()) return;
    if (x11Presenter.isOpen()) {
        x11Presenter.put(surface, part);
        afterPutElsewhere();
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    // The surface's 0x00RRGGBB pixels into the window's top-left corner, clipped to the
    // window. A window surface of the same format takes them row by row; any other
    // format goes through SDL's blit, from a source surface kept while the pixels stay.
    if (target->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(target)) {
        const int width = std::min({surface.width(), windowWidth, target->w});
        const int height = std::min({surface.height(), windowHeight, target->h});
        auto* rows = static_cast<uint8_t*>(target->pixels);
        for (int y = 0; y < height; ++y) {
            std::memcpy(rows + static_cast<ptrdiff_t>(y) * target->pitch, surface.row(y),
                        static_cast<size_t>(width) * 4);
        }
    } else {
        if (!presentSource || presentSource->pixels != surface.row(0) ||
            presentSource->w != surface.width() || presentSource->h != surface.height()) {
            releasePresentSource();
            presentSource = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<uint32_t*>(surface.row(0)), surface.width(), surface.height(), 32,
                surface.width() * 4, SDL_PIXELFORMAT_RGB888);
            if (!presentSource) return;
        }
        SDL_Rect whole{0, 0, windowWidth, windowHeight};
        SDL_BlitSurface(presentSource, &whole, target, nullptr);
    }
    const SDL_Rect changed{part.x, part.y, part.width, part.height};
    SDL_UpdateWindowSurfaceRects(window, &changed, 1);
}

bool SdlHost::presentZoomed(const Surface& picture, PictureArea area, int factor) {
    if (!window || factor < 2 ||
        !x11Presenter.zoomOnServer(factor, windowWidth / factor, windowHeight / factor)) {
        return false;
    }
    x11Presenter.putZoomed(picture, area);
    afterPutElsewhere();
    return true;
}

void SdlHost::afterPutElsewhere() {
    if (std::this_thread::get_id() != windowThread && x11Presenter.eventsQueued()) wake();
}

void SdlHost::releasePresentSource() {
    if (presentSource) SDL_FreeSurface(presentSource);
    presentSource = nullptr;
}

Point SdlHost::windowPosition() {
    Point position;
    if (window) SDL_GetWindowPosition(window, &position.x, &position.y);
    return position;
}

Point SdlHost::onScreen(Point client) {
    const Point position = windowPosition();
    return {position.x + client.x, position.y + client.y};
}

void SdlHost::moveWindow(int x, int y) {
    if (window && !moveX11Window(window, x, y)) SDL_SetWindowPosition(window, x, y);
}

void SdlHost::captureMouse() {
    if (!x11) {
        SDL_CaptureMouse(SDL_TRUE);
        return;
    }
    pointerGrabbed = true;
    grabX11Pointer(window);
}

void SdlHost::releaseMouse() {
    if (!x11) {
        SDL_CaptureMouse(SDL_FALSE);
        return;
    }
    pointerGrabbed = false;
    ungrabX11Pointer(window);
}

void SdlHost::setTimer(uint32_t periodMs) {
    timerArmed = true;
    timerPeriod = periodMs == 0 ? 1 : periodMs;
    timerDue = tickCount() + timerPeriod;
}

void SdlHost::killTimer() { timerArmed = false; }

void SdlHost::messageBox(std::string_view caption, std::string_view text) {
    const std::string title(caption);
    const std::string message(text);
    SDL_Window* owner = ownedBoxes ? window : nullptr;
    ++openMessageBoxes;
    if (!closingMessageBoxes.load()) {
        // Nothing of the host is touched once the box returns. The box shows the text
        // in lines that fit a small screen; SDL's own box does not break them.
        const std::string shown = wrapForBox(message, kBoxColumns);
        if (SDL_ShowSimpleMessageBox(0, title.c_str(), shown.c_str(), owner) != 0 &&
            !closingMessageBoxes.load() && !showWithDialogProgram(title, shown) &&
            !closingMessageBoxes.load()) {
            std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
        }
    }
    --openMessageBoxes;
}

bool SdlHost::closeWaits() {
    closingMessageBoxes.store(true);
    const auto limit = std::chrono::steady_clock::now() + kBoxCloseLimit;
    while (openMessageBoxes.load() > 0) {
        if (std::chrono::steady_clock::now() > limit) return false;
        endChildProcesses();
        std::this_thread::sleep_for(kBoxClosePoll);
    }
    return true;
}

bool SdlHost::decodeBitmap(std::span<const uint8_t> bytes, Surface& surface, std::string& error) {
    return zoop::decodeBitmap(bytes, surface, error);
}

uint32_t SdlHost::tickCount() {
    const auto elapsed = std::chrono::steady_clock::now() - clockStart;
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlHost::sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace zoop
