// The least a program shaped like ours costs on this machine: the yardstick that
// bench/cpu_share.sh measures beside the programs.
//
//     build/bench/wake_floor [--paint-every N] [--one-wake] [--size WxH]
//
// Two threads and nothing else. A pacing thread ends each 20 ms frame in the programs'
// own FramePacer, over a steady clock as the SDL host's, and on every N-th frame wakes
// the window thread through an eventfd. The window thread waits in ppoll on its X
// connection and the eventfd, drains the eventfd, puts a window-sized picture into its
// window (xcb_put_image, 32-bit pixels) and flushes; no round trip. N = 0: the pacing
// thread never wakes it, as when a program's picture does not change. With --one-wake
// the pacing thread puts the picture itself at the end of its pacing, as the X11 host
// does, and the window thread only waits: one wake-up a frame. No processor is
// emulated and no frame drawn, so what the programs cost above this is theirs.
// It runs until SIGTERM or SIGINT.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "raster/pacing.h"

namespace {

std::atomic<bool> stopping{false};

void stop(int) { stopping.store(true); }

struct Options {
    int paintEvery = 1;
    bool oneWake = false;
    int width = 56;
    int height = 72;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--one-wake") {
            options.oneWake = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        if (arg == "--paint-every") {
            options.paintEvery = std::atoi(argv[++i]);
        } else if (arg != "--size" ||
                   std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
            return false;
        }
    }
    return options.paintEvery >= 0 && options.width > 0 && options.height > 0 &&
           options.width <= 4096 && options.height <= 4096;
}

class SteadyClock : public zoop::MillisecondClock {
public:
    uint32_t tickCount() override {
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - start)
                                         .count());
    }
    void sleep(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

void wake(int wakeFd) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
}

// A window-sized picture that is new each time it is put.
class Picture {
public:
    Picture(xcb_connection_t* connection, xcb_window_t target, xcb_gcontext_t context, int w, int h)
        : x(connection),
          window(target),
          gc(context),
          width(w),
          height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    void put() {
        shade = (shade + 0x010101) & 0xFFFFFF;
        pixels[static_cast<size_t>(shade) % pixels.size()] = shade;
        xcb_put_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, 0, 0, 24,
                      static_cast<uint32_t>(pixels.size() * 4),
                      reinterpret_cast<const uint8_t*>(pixels.data()));
        xcb_flush(x);
    }

private:
    xcb_connection_t* x;
    xcb_window_t window;
    xcb_gcontext_t gc;
    int width;
    int height;
    std::vector<uint32_t> pixels;
    uint32_t shade = 0;
};

// Each N-th frame: the window thread is woken to put the picture, or with oneWake the
// picture is put here.
void pace(int paintEvery, int wakeFd, Picture* putHere) {
    SteadyClock clock;
    uint64_t frame = 0;
    zoop::FramePacer pacer(clock, [&frame, paintEvery, wakeFd, putHere] {
        if (paintEvery == 0 || frame++ % static_cast<uint64_t>(paintEvery) != 0) return;
        if (putHere) {
            putHere->put();
        } else {
            wake(wakeFd);
        }
    });
    while (!stopping.load()) pacer.paceFrame();
    wake(wakeFd);  // the window thread sees the stop
}

void setProperty(xcb_connection_t* x, xcb_window_t window, const char* name, xcb_atom_t type,
                 int format, uint32_t length, const void* data) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!atom) return;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atom->atom, type,
                        static_cast<uint8_t>(format), length, data);
    std::free(atom);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: wake_floor [--paint-every N] [--one-wake] [--size WxH]\n");
        return 2;
    }
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "wake_floor: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (screen->root_depth != 24) {
        std::fprintf(stderr, "wake_floor: needs a 24-bit screen\n");
        return 1;
    }
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t values[] = {screen->black_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                      static_cast<uint16_t>(options.width), static_cast<uint16_t>(options.height),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    // xdotool finds the window by its process.
    const uint32_t pid = static_cast<uint32_t>(getpid());
    setProperty(x, window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, 1, &pid);
    const xcb_gcontext_t gc = xcb_generate_id(x);
    xcb_create_gc(x, gc, window, 0, nullptr);
    xcb_map_window(x, window);
    xcb_flush(x);

    const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        std::perror("wake_floor: eventfd");
        return 1;
    }
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    sigset_t waitMask;
    pthread_sigmask(SIG_BLOCK, &quitSignals, &waitMask);  // the pacing thread inherits it
    Picture picture(x, window, gc, options.width, options.height);
    std::thread pacing(pace, options.paintEvery, wakeFd, options.oneWake ? &picture : nullptr);

    const int displayFd = xcb_get_file_descriptor(x);
    while (!stopping.load() && !xcb_connection_has_error(x)) {
        pollfd watched[2] = {{displayFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (ppoll(watched, 2, nullptr, &waitMask) < 0) continue;  // a signal: look again
        if (watched[0].revents) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
        }
        if (!(watched[1].revents & POLLIN)) continue;
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t taken = read(wakeFd, &wakes, sizeof wakes);
        if (stopping.load()) break;
        if (!options.oneWake) picture.put();
    }
    stopping.store(true);
    pacing.join();
    xcb_disconnect(x);
    return 0;
}
