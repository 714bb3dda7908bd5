#include "shell/host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/host/web/bitmap_reader.h"
#include "shell/host/web/page_calls.h"

namespace zoop {

namespace {

constexpr int kWaitForInput = -1;  // page_wait: until an input arrives

}  // namespace

bool WebHost::acquireSingleInstance(std::string_view) {
    // The page runs one program at a time, each in a module instance of its own.
    return true;
}

bool WebHost::createWindow(int x, int y, int width, int height) {
    origin = position = {x, y};
    windowWidth = width;
    windowHeight = height;
    page_create_window(width, height);
    return true;
}

void WebHost::destroyWindow() {
    if (windowWidth == 0) return;
    windowWidth = windowHeight = 0;
    page_destroy_window();
}

void WebHost::moveWindow(int x, int y) {
    position = {x, y};
    page_move_window(x - origin.x, y - origin.y);
}

void WebHost::present(const Surface& surface) {
    const int width = std::min(windowWidth, surface.width());
    const int height = std::min(windowHeight, surface.height());
    if (width <= 0 || height <= 0) return;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = surface.row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];  // 0x00RRGGBB
            *out++ = static_cast<uint8_t>(pixel >> 16);
            *out++ = static_cast<uint8_t>(pixel >> 8);
            *out++ = static_cast<uint8_t>(pixel);
            *out++ = 0xFF;
        }
    }
    page_present(rgba.data(), width, height);
}

void WebHost::setTimer(uint32_t periodMs) {
    timerArmed = true;
    timerPeriod = periodMs;
    timerDue = emscripten_get_now() + periodMs;
}

void WebHost::messageBox(std::string_view caption, std::string_view text) {
    std::string missing, problems;
    if (romMachine) {
        for (const std::string& name : romMachine->missingFiles()) missing += name + "\n";
        for (const std::string& problem : romMachine->romProblems) problems += problem + "\n";
    }
    // The note stays in the page; the emulation thread ends as it does when a box closes.
    page_message(std::string(caption).c_str(), std::string(text).c_str(), missing.c_str(),
                 problems.c_str());
}

bool WebHost::decodeBitmap(std::span<const uint8_t> bytes, Surface& surface, std::string& error) {
    return readBitmap(bytes, surface, error);
}

std::thread WebHost::startThread(std::function<void()> body) {
    emulation = std::make_unique<EmulationFiber>(std::move(body));
    emulationWake = 0;
    // The inputs scripted before the first frame reach the bindings before the body runs.
    page_frame_drawn(0);
    // No thread: the fiber runs inside waitEvent(), and there is nothing to join.
    return std::thread();
}

uint32_t WebHost::tickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

void WebHost::sleep(uint32_t ms) {
    if (onEmulationFiber()) {
        emulationWake = emscripten_get_now() + ms;
        emulation->yield();
        return;
    }
    const double until = emscripten_get_now() + ms;
    for (double now = emscripten_get_now(); now < until; now = emscripten_get_now()) {
        page_wait(static_cast<int>(std::ceil(until - now)));
    }
}

void WebHost::invalidate() {
    if (paintQueued) return;
    queue.push_back({HostEventType::paint});
    paintQueued = true;
}

void WebHost::frameDrawn(bool pictureChanged) {
    if (pictureChanged) invalidate();
    if (!onEmulationFiber()) return;
    // A frame is drawn: the page sees it, and its inputs for after it, before the next.
    framesDrawn += 1;
    page_frame_drawn(framesDrawn);
    browserTurnDue = true;
    emulation->yield();
}

void WebHost::takePageInputs() {
    for (int kind = 0, key = 0, x = 0, y = 0; page_next_input(&kind, &key, &x, &y);) {
        // The page gives the mouse from where the window opened, as it was when the
        // page saw it; the window may have moved since, so client coordinates are made
        // here, at delivery, and a queue of moves cannot run ahead of the cursor.
        const Point screen{origin.x + x, origin.y + y};
        const int clientX = screen.x - position.x;
        const int clientY = screen.y - position.y;
        const auto mouse = [&](HostEventType type, bool held) {
            HostEvent event{type, 0, clientX, clientY, held};
            event.screen = screen;
            queue.push_back(event);
        };
        switch (kind) {
        case kPageKeyDown: queue.push_back({HostEventType::keyDown, key}); break;
        case kPageKeyUp: queue.push_back({HostEventType::keyUp, key}); break;
        case kPageButtonDown: mouse(HostEventType::leftButtonDown, true); break;
        case kPageButtonUp: mouse(HostEventType::leftButtonUp, false); break;
        case kPageMouseMove: mouse(HostEventType::mouseMove, key != 0); break;
        case kPageClose: queue.push_back({HostEventType::close}); break;
        default: break;
        }
    }
}

bool WebHost::emulationRunnable() const {
    return emulation && !emulation->ended() && !page_holds(framesDrawn) && !page_hidden();
}

bool WebHost::emulationDue(double now) const { return emulationRunnable() && now >= emulationWake; }

bool WebHost::waitEvent(HostEvent& event) {
    for (;;) {
        // Once the quit is posted, nothing the page sends after it is delivered.
        if (!quitPosted) takePageInputs();
        if (!queue.empty()) {
            event = queue.front();
            queue.pop_front();
            if (event.type == HostEventType::paint) paintQueued = false;
            return true;
        }
        if (quitPosted) {
            event = {HostEventType::quit};
            return true;
        }
        const double now = emscripten_get_now();
        if (timerArmed && now >= timerDue) {
            timerDue = now + timerPeriod;
            queue.push_back({HostEventType::timer});
            continue;
        }
        if (emulationDue(now)) {
            if (browserTurnDue) {
                browserTurnDue = false;
                page_wait(0);
                continue;
            }
            emulation->resume();
            continue;
        }
        // Nothing is due: the browser has the thread until the next wake-up or input.
        double next = -1;
        if (timerArmed) next = timerDue;
        if (emulationRunnable()) {
            next = next < 0 ? emulationWake : std::min(next, emulationWake);
        }
        browserTurnDue = false;
        page_wait(next < 0 ? kWaitForInput
                           : static_cast<int>(std::ceil(std::max(0.0, next - now))));
    }
}

}  // namespace zoop
