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
#include "shell/host/sdl/key_map.h"
#include "shell/host/sdl/message_box.h"
#include "shell/host/sdl/quit_signals.h"

namespace zoop {

namespace {

// Message boxes still open on some thread, and whether the program is closing them.
// Static, because a thread left inside a box at exit must not touch the host once the
// box returns.
std::atomic<int> openMessageBoxes{0};
std::atomic<bool> closingMessageBoxes{false};

constexpr auto kBoxCloseLimit = std::chrono::seconds(2);
constexpr auto kBoxClosePoll = std::chrono::milliseconds(5);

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
        named += (named.empty() ? " " : " or") + std::string(" Wayland \"") + wayland + "\"";
    }
    if (named.empty()) named = ": DISPLAY is not set";
    std::fprintf(stderr, "cannot open display%s (%s)\n", named.c_str(), why.c_str());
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
    // The window surface in plain memory, not a texture of an accelerated renderer
    // (which under a software GL costs several times the CPU for this tiny window).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    endOnHangupAsOnTerm();
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) endAtOnceOnLostDisplay();
    gamePads.start();
    // SDL's X11 box places a box owned by a window at twice the window's offset from
    // the screen's corner, off the screen unless the window is near that corner; a
    // box of its own is centred on the screen.
    ownedBoxes = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0;
    paintEventType = SDL_RegisterEvents(1);
    return paintEventType != static_cast<uint32_t>(-1);
}

bool SdlHost::acquireSingleInstance(std::string_view className) {
    std::string error;
    switch (instanceLock.acquire(className, InstanceLockPlaces::fromEnvironment(), error)) {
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
    x11Presenter.open(window);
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

void SdlHost::setArrowCursor() {
    if (!arrowCursor) arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrowCursor) SDL_SetCursor(arrowCursor);
}

bool SdlHost::translate(const SDL_Event& sdlEvent, HostEvent& event) {
    event = {};
    switch (sdlEvent.type) {
    case SDL_QUIT: event.type = HostEventType::quit; return true;
    case SDL_WINDOWEVENT:
        if (sdlEvent.window.event == SDL_WINDOWEVENT_EXPOSED) {
            event.type = HostEventType::paint;
            return true;
        }
        if (sdlEvent.window.event == SDL_WINDOWEVENT_CLOSE) {
            event.type = HostEventType::close;
            return true;
        }
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.key = virtualKeyOf(sdlEvent.key.keysym);
        if (event.key < 0) return false;
        // Repeats of a held key come as further key-downs.
        event.type = sdlEvent.type == SDL_KEYDOWN ? HostEventType::keyDown : HostEventType::keyUp;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
        event.type = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? HostEventType::leftButtonDown
                                                          : HostEventType::leftButtonUp;
        event.x = sdlEvent.button.x;
        event.y = sdlEvent.button.y;
        return true;
    case SDL_MOUSEMOTION:
        event.type = HostEventType::mouseMove;
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        event.leftButton = (sdlEvent.motion.state & SDL_BUTTON_LMASK) != 0;
        return true;
    default:
        if (sdlEvent.type == paintEventType) {
            paintPending.store(false);
            event.type = HostEventType::paint;
            event.changedOnly = true;
            return true;
        }
        return false;
    }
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
        if (displayFd >= 0) {
            if (paintPending.exchange(false)) {
                event = {HostEventType::paint};
                event.changedOnly = true;
                return true;
            }
            // What SDL has queued, without another look at the display: waitForInput()
            // looks once before it waits.
            if (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
                const int padLook = gamePads.lookIntervalMs();
                if (padLook >= 0 && (timeout < 0 || padLook < timeout)) timeout = padLook;
                waitForInput(timeout);
                continue;
            }
        } else {
            const int got = timeout < 0 ? SDL_WaitEvent(&sdlEvent)
                                        : SDL_WaitEventTimeout(&sdlEvent, timeout);
            if (!got) {
                if (timeout < 0) return false;  // an error, not a timeout
                continue;
            }
        }
        // Whatever the window procedure does next may leave events in Xlib's queue.
        pumpBeforeWait = true;
        if (gamePads.handle(sdlEvent, padKeys)) continue;
        if (translate(sdlEvent, event)) return true;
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
    pollfd watched[2] = {{displayFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    // A quitting signal lands here; SDL's handler notes it and the next pump posts quit.
    const int ready = ppoll(watched, 2, timeoutMs < 0 ? nullptr : &limit, &waitMask);
    pumpBeforeWait = ready <= 0 || watched[0].revents != 0 || !x11Presenter.isOpen();
    if (watched[1].revents & POLLIN) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t taken = read(wakeFd, &wakes, sizeof wakes);
    }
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
    return true;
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

Point SdlHost::clientToScreen(Point client) {
    const Point position = windowPosition();
    return {position.x + client.x, position.y + client.y};
}

void SdlHost::moveWindow(int x, int y) {
    if (window) SDL_SetWindowPosition(window, x, y);
}

void SdlHost::captureMouse() { SDL_CaptureMouse(SDL_TRUE); }

void SdlHost::releaseMouse() { SDL_CaptureMouse(SDL_FALSE); }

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
