// The X11 presenter on a real X server (an Xvfb of the test's own): an event that
// reaches the program's connection while a picture is put into the window must stay
// where the host looks before it waits. XCB reads the connection while it writes, so
// an event that has arrived is taken off the socket into XCB's queue by the put; a host
// that then looked only at Xlib's queue and waited on the socket would not see it
// until the next event came.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "raster/surface.h"
#include "shell/host/sdl/x11_presenter.h"
// Xlib's macros (None, Bool, Status) last, after what they would clash with.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace zoop {
namespace {

// An Xvfb on a display number it picks itself, ended with the fixture.
class XvfbServer {
public:
    XvfbServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        FILE* said = fdopen(pipeEnds[0], "r");
        int number = -1;
        char display[16];
        if (said && fscanf(said, "%d", &number) == 1) {
            snprintf(display, sizeof display, ":%d", number);
            name = display;
        }
        if (said) fclose(said);
    }
    ~XvfbServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    std::string name;  // empty when the server did not start

private:
    pid_t pid = -1;
};

bool readable(int fd, int timeoutMs) {
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, timeoutMs) > 0;
}

TEST(X11Presenter, AnEventThatArrivesWhileAPictureIsPutIsStillSeen) {
    XvfbServer server;
    ASSERT_FALSE(server.name.empty()) << "the test's Xvfb did not start (is Xvfb installed?)";
    setenv("DISPLAY", server.name.c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 10, 10, 56, 72, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    X11Presenter presenter;
    ASSERT_TRUE(presenter.open(window)) << "the server's visual takes no 0x00RRGGBB pixels";
    const int connection = ConnectionNumber(info.info.x11.display);

    // Everything the server has sent so far is taken.
    SDL_Event ignored;
    for (int i = 0; i < 50; ++i) {
        SDL_PumpEvents();
        while (SDL_PollEvent(&ignored)) {}
        if (!readable(connection, 20) && !presenter.eventsQueued()) break;
    }
    ASSERT_FALSE(presenter.eventsQueued());

    // Another client sends the window an event; it waits on the program's socket.
    ::Display* other = XOpenDisplay(server.name.c_str());
    ASSERT_NE(other, nullptr);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = info.info.x11.window;
    message.xclient.message_type = XInternAtom(other, "ZOOP_TEST", False);
    message.xclient.format = 32;
    XSendEvent(other, info.info.x11.window, False, NoEventMask, &message);
    XSync(other, False);
    ASSERT_TRUE(readable(connection, 2000)) << "the event did not reach the program's connection";

    Surface picture(56, 72);
    presenter.put(picture, {0, 0, 56, 72});
    EXPECT_TRUE(presenter.eventsQueued() || readable(connection, 0))
        << "after the put the event is neither queued where the host looks nor on the socket";

    XCloseDisplay(other);
    presenter.close();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace zoop
