#include "shell/host/headless/headless_host.h"

#include <algorithm>

#include "shell/host/bitmap_decode.h"

namespace zoop {

namespace {

// Set on the thread started through startThread(): its invalidate() is a frame.
thread_local bool onEmulationThread = false;

}  // namespace

bool HeadlessDesktop::acquire(std::string_view className) {
    std::lock_guard held(lock);
    return heldClasses.emplace(className).second;
}

void HeadlessDesktop::release(std::string_view className) {
    std::lock_guard held(lock);
    // A name that is not held is ignored. The set's transparent comparison lets find() take the
    // string_view without building a string.
    if (auto found = heldClasses.find(className); found != heldClasses.end()) {
        heldClasses.erase(found);
    }
}

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : opts(options), realStart(std::chrono::steady_clock::now()) {}

HeadlessHost::~HeadlessHost() {
    // heldClass is set only after a successful acquire, so a refused host does not free the name
    // another host holds. The desktop must outlive the host.
    if (opts.desktop && !heldClass.empty()) opts.desktop->release(heldClass);
}

// --- Script ---

void HeadlessHost::post(HostEvent event) {
    std::lock_guard held(lock);
    queue.push_back({event});
    changed.notify_all();
}

void HeadlessHost::postAt(uint64_t msAfterStart, HostEvent event, bool screenCoordinates) {
    std::lock_guard held(lock);
    // upper_bound keeps events of equal time in posting order: with 10, 20, 20 waiting, a new 20
    // goes last.
    const auto after = std::upper_bound(timed.begin(), timed.end(), msAfterStart,
                                        [](uint64_t at, const Timed& t) { return at < t.at; });
    timed.insert(after, {msAfterStart,
                         {event, screenCoordinates ? Coordinates::screen : Coordinates::client}});
    changed.notify_all();
}

void HeadlessHost::postAsMadeAt(uint64_t msAfterStart, HostEvent event) {
    std::lock_guard held(lock);
    const auto after = std::upper_bound(timed.begin(), timed.end(), msAfterStart,
                                        [](uint64_t at, const Timed& t) { return at < t.at; });
    timed.insert(after, {msAfterStart, {event, Coordinates::given}});
    changed.notify_all();
}

void HeadlessHost::postAfterFrame(uint64_t frame, HostEvent event) {
    std::lock_guard held(lock);
    // Frames are looked up by exact number as they are drawn, so an event posted for frame 5 once
    // frame 5 is past stays undelivered.
    afterFrame[frame].push_back({event});
}

void HeadlessHost::closeMessageBoxAt(uint64_t msAfterStart) {
    std::lock_guard held(lock);
    const auto after = std::upper_bound(timed.begin(), timed.end(), msAfterStart,
                                        [](uint64_t at, const Timed& t) { return at < t.at; });
    timed.insert(after, {msAfterStart, {}, true});
    changed.notify_all();
}

// --- Results ---

uint64_t HeadlessHost::framesDrawn() const {
    std::lock_guard held(lock);
    return frames;
}

uint64_t HeadlessHost::framesChanged() const {
    std::lock_guard held(lock);
    return changedFrames;
}

uint64_t HeadlessHost::longestStill() const {
    std::lock_guard held(lock);
    return longestStillFrames;
}

std::vector<MessageBoxRecord> HeadlessHost::messageBoxes() const {
    std::lock_guard held(lock);
    return boxes;
}

int HeadlessHost::threadsStarted() const {
    std::lock_guard held(lock);
    return threadCount;
}

bool HeadlessHost::timerRunning() const {
    std::lock_guard held(lock);
    return timerArmed;
}

bool HeadlessHost::scriptExhausted() const {
    std::lock_guard held(lock);
    return exhausted;
}

double HeadlessHost::emulationWallSeconds() const {
    std::lock_guard held(lock);
    if (threadCount == 0) return 0;
    // threadEnd means nothing until threadEnded is set.
    const auto end = threadEnded ? threadEnd : std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - threadStart).count();
}

uint64_t HeadlessHost::msSinceStart() const {
    std::lock_guard held(lock);
    return nowLocked();
}

// --- Clock ---

uint64_t HeadlessHost::nowLocked() const {
    if (!opts.realTime) return virtualMs;
    const auto elapsed = std::chrono::steady_clock::now() - realStart;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

uint32_t HeadlessHost::tickCount() {
    std::lock_guard held(lock);
    // The sum wraps at 32 bits: a start of 4294967290 plus 10 ms gives 4.
    return opts.startTick + static_cast<uint32_t>(nowLocked());
}

void HeadlessHost::sleep(uint32_t ms) {
    if (opts.realTime) {
        // Sleeps without the lock, so the message loop keeps running meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    std::lock_guard held(lock);
    // Queues nothing itself: what fell due during the sleep is picked up by the next
    // moveDueLocked(), such as the one in frameDrawn().
    virtualMs += ms;
}

// --- Events ---

bool HeadlessHost::moveDueLocked() {
    const uint64_t now = nowLocked();
    bool moved = false;
    while (!timed.empty() && timed.front().at <= now) {
        const Timed due = timed.front();
        timed.erase(timed.begin());
        if (due.closesMessageBox) {
            boxCloseRequested = true;
        } else {
            queue.push_back(due.queued);
        }
        moved = true;
    }
    if (timerArmed && timerDue <= now) {
        // Like a system timer: one pending tick at most, however late.
        const bool pending = std::any_of(queue.begin(), queue.end(), [](const Queued& q) {
            return q.event.type == HostEventType::timer;
        });
        // With period 10, a tick due at 10 and the clock at 35, one tick is queued and the next is
        // due at 40.
        if (!pending) queue.push_back({{HostEventType::timer}});
        while (timerDue <= now) timerDue += timerPeriod;
        moved = true;
    }
    if (moved) changed.notify_all();
    return moved;
}

bool HeadlessHost::nextDueLocked(uint64_t& when) const {
    bool any = false;
    if (!timed.empty()) {
        when = timed.front().at;
        any = true;
    }
    if (timerArmed && (!any || timerDue < when)) {
        when = timerDue;
        any = true;
    }
    return any;
}

bool HeadlessHost::waitEvent(HostEvent& event) {
    std::unique_lock held(lock);
    // Stays true until an event is taken, so an empty queue with uiWaiting set means the handler
    // of the last event has returned too.
    uiWaiting = true;
    changed.notify_all();
    for (;;) {
        if (!queue.empty()) {
            Queued next = queue.front();
            queue.pop_front();
            uiWaiting = false;
            switch (next.coordinates) {
            case Coordinates::client:
                // The position is read at delivery, so moves made by earlier events count: client
                // x 5 in a window at 100 gives screen x 105.
                next.event.screen = {position.x + next.event.x, position.y + next.event.y};
                break;
            case Coordinates::screen:
                next.event.screen = {next.event.x, next.event.y};
                next.event.x -= position.x;
                next.event.y -= position.y;
                break;
            case Coordinates::given: break;
            }
            event = next.event;
            return true;
        }
        if (emulationBusy) {
            // The emulation thread moves the clock; it queues what falls due.
            changed.wait(held);
            continue;
        }
        if (moveDueLocked()) continue;
        uint64_t when = 0;
        // No event is queued or scheduled and no emulation is running to make one, so waiting
        // could last forever. This also ends a run whose emulation thread sits in a box that no
        // script closes.
        if (!nextDueLocked(when)) {
            exhausted = true;
            queue.push_back({{HostEventType::quit}});
            continue;
        }
        if (opts.realTime) {
            changed.wait_until(held, realStart + std::chrono::milliseconds(when));
        } else {
            // Jumps straight to the next due time, and the next pass queues what is due. The clock
            // cannot go back, since moveDueLocked() has just taken everything up to now.
            virtualMs = when;
        }
    }
}

void HeadlessHost::waitForDispatchLocked(std::unique_lock<std::mutex>& held) {
    // An empty queue alone is not enough: the last event may have been taken but still be in its
    // handler.
    changed.wait(held, [this] { return released || (queue.empty() && uiWaiting); });
}

void HeadlessHost::invalidate() { frameDrawn(true); }

void HeadlessHost::frameDrawn(bool pictureChanged) {
    std::unique_lock held(lock);
    if (!onEmulationThread) {
        if (pictureChanged) queue.push_back({{HostEventType::paint}});
        changed.notify_all();
        return;
    }
    if (released) return;
    ++frames;
    if (pictureChanged) {
        ++changedFrames;
        stillFrames = 0;
        queue.push_back({{HostEventType::paint}});
    } else {
        longestStillFrames = std::max(longestStillFrames, ++stillFrames);
    }
    if (auto scripted = afterFrame.find(frames); scripted != afterFrame.end()) {
        queue.insert(queue.end(), scripted->second.begin(), scripted->second.end());
        afterFrame.erase(scripted);
    }
    if (opts.afterEachFrame) {
        std::vector<HostEvent> made;
        opts.afterEachFrame(frames, made);
        for (const HostEvent& event : made) queue.push_back({event});
    }
    moveDueLocked();
    if (opts.frameLimit != 0 && frames == opts.frameLimit) {
        queue.push_back({{HostEventType::quit}});
    }
    changed.notify_all();
    waitForDispatchLocked(held);
}

void HeadlessHost::postQuit() { post({HostEventType::quit}); }

std::thread HeadlessHost::startThread(std::function<void()> body) {
    {
        std::lock_guard held(lock);
        ++threadCount;
        threadStart = std::chrono::steady_clock::now();
        // Set before the thread exists, so the message loop cannot move the clock or run out of
        // script while it starts up.
        emulationBusy = true;
        if (auto scripted = afterFrame.find(0); scripted != afterFrame.end()) {
            queue.insert(queue.end(), scripted->second.begin(), scripted->second.end());
            afterFrame.erase(scripted);
        }
    }
    return std::thread([this, run = std::move(body)] {
        onEmulationThread = true;
        {
            std::unique_lock held(lock);
            waitForDispatchLocked(held);
        }
        run();
        std::lock_guard held(lock);
        threadEnd = std::chrono::steady_clock::now();
        threadEnded = true;
        emulationBusy = false;
        changed.notify_all();
    });
}

bool HeadlessHost::closeWaits() {
    std::lock_guard held(lock);
    released = true;
    changed.notify_all();
    return true;
}

void HeadlessHost::messageBox(std::string_view caption, std::string_view text) {
    std::unique_lock held(lock);
    boxes.push_back({std::string(caption), std::string(text),
                     opts.startTick + static_cast<uint32_t>(nowLocked())});
    if (opts.quitOnMessageBox) {
        queue.push_back({{HostEventType::quit}});
        changed.notify_all();
        return;
    }
    const bool wasBusy = onEmulationThread && emulationBusy;
    // Only a box on the emulation thread changes this flag.
    if (wasBusy) emulationBusy = false;  // the clock may move while the box is open
    boxOpen = true;
    // Forgets a close that fell due before this box opened.
    boxCloseRequested = false;
    changed.notify_all();
    changed.wait(held, [this] { return released || boxCloseRequested; });
    boxOpen = false;
    boxCloseRequested = false;
    // Restored before the lock is released, so the message loop cannot move the clock once the
    // emulation resumes.
    if (wasBusy) emulationBusy = true;
}

// --- Window ---

bool HeadlessHost::acquireSingleInstance(std::string_view className) {
    if (!opts.desktop) return true;
    if (!opts.desktop->acquire(className)) return false;
    heldClass = className;
    return true;
}

bool HeadlessHost::createWindow(int x, int y, int width, int height) {
    if (opts.windowFails) return false;
    windowCreated = true;
    windowOpen = true;
    position = {x, y};
    createdPosition = position;
    windowWidth = width;
    windowHeight = height;
    return true;
}

void HeadlessHost::destroyWindow() { windowOpen = false; }

// Like a real window, the capture holds only the window-sized top-left part of a
// present surface that is larger than the window.
void HeadlessHost::present(const Surface& surface) {
    // A 640x480 window given an 800x400 surface captures 640x400. Without a window size the whole
    // surface is kept.
    if (windowWidth > 0 && windowHeight > 0 &&
        (surface.width() > windowWidth || surface.height() > windowHeight)) {
        presented = Surface(std::min(surface.width(), windowWidth),
                            std::min(surface.height(), windowHeight));
        blit(presented, 0, 0, presented.width(), presented.height(), surface, 0, 0,
             RasterOp::srcCopy);
    } else {
        presented = surface;
    }
    ++presents;
}

Point HeadlessHost::windowPosition() {
    std::lock_guard held(lock);
    return position;
}

void HeadlessHost::moveWindow(int x, int y) {
    std::lock_guard held(lock);
    position = {x, y};
    moves.push_back(position);
}

void HeadlessHost::setTimer(uint32_t periodMs) {
    std::lock_guard held(lock);
    timerArmed = true;
    // A period of 0 would keep the catch-up loop in moveDueLocked() from ending.
    timerPeriod = periodMs == 0 ? 1 : periodMs;
    timerDue = nowLocked() + timerPeriod;
    changed.notify_all();
}

void HeadlessHost::killTimer() {
    std::lock_guard held(lock);
    timerArmed = false;
    // A tick still waiting in the queue goes with the timer.
    queue.erase(
        std::remove_if(queue.begin(), queue.end(),
                       [](const Queued& q) { return q.event.type == HostEventType::timer; }),
        queue.end());
}

bool HeadlessHost::decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                                std::string& error) {
    // Without the qualifier the name would find this member and not the free function.
    return zoop::decodeBitmap(bytes, surface, error);
}

}  // namespace zoop
