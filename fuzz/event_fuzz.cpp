// Synthetic SDL events through the SDL host's translation (event_translation.h, the key
// map) into a window procedure over the headless host, a pointer on a screen of its own
// dragging the window: on X11 the pointer's X events, their window-relative positions
// made while the window stood where it stood some moves before; elsewhere SDL's own
// motion and button events. Motion comes in batches folded into one move, as the host
// folds them. Between them: keys, window events, the host's paint event, quit, and a
// pad (SDL's virtual one) plugged in and out, its buttons and its stick, through the
// host's pads. Throughout a drag the grabbed pixel stays under the pointer;
// once the button goes up the window keeps a strip inside the work area each way, and
// stays where the pointer put it when that was already so. A key becomes a key number
// or nothing; a pad's keys go down and up in turn, and all up when it is pulled out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"
#include "shell/emulation.h"
#include "shell/game_pad.h"
#include "shell/host/headless/headless_host.h"
#include "shell/host/sdl/event_translation.h"
#include "shell/host/sdl/game_pads.h"
#include "shell/window_placement.h"
#include "shell/window_procedure.h"

namespace {

using zoop::HostEvent;
using zoop::HostEventType;
using zoop::Point;
using zoop::Rect;
using zoop::fuzz::FuzzInput;

constexpr uint32_t kPaintEvent = SDL_USEREVENT;
constexpr int kMaxSteps = 64;
constexpr int kMaxBatch = 4;

class PlainMachine final : public zoop::ArcadeMachine {
public:
    PlainMachine() : ArcadeMachine(3.0, zoop::kArrowDigitLayout) {}
};

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

int signedByte(FuzzInput& in) { return in.byte() - 128; }

// A distance on the screen: small steps mostly, now and then a leap.
int distance(FuzzInput& in) {
    const int shift = in.byte() % 12;
    return signedByte(in) << shift;
}

int span(Rect r, bool horizontal) { return horizontal ? r.width : r.height; }
int start(Rect r, bool horizontal) { return horizontal ? r.x : r.y; }

// How much of the window lies in the work area along one axis.
int overlap(Rect window, Rect area, bool horizontal) {
    const int64_t low = std::max<int64_t>(start(window, horizontal), start(area, horizontal));
    const int64_t high = std::min<int64_t>(
        int64_t{start(window, horizontal)} + span(window, horizontal),
        int64_t{start(area, horizontal)} + span(area, horizontal));
    return static_cast<int>(std::max<int64_t>(high - low, 0));
}

bool grabbable(Rect window, Rect area) {
    for (const bool horizontal : {true, false}) {
        const int kept = std::min(
            {span(window, horizontal), zoop::kGrabMargin, span(area, horizontal)});
        if (overlap(window, area, horizontal) < kept) return false;
    }
    return true;
}

class Desk {
public:
    Desk(FuzzInput& input, bool onX11, Rect area)
        : in(input), x11(onX11), host({.workArea = area}) {}

    // The pointer's X event, made while the window stood at `corner`.
    SDL_Event xPointer(int type, Point corner) {
        SDL_Event event{};
        event.type = SDL_SYSWMEVENT;
        messages.emplace_back();
        SDL_SysWMmsg& message = messages.back();
        message.subsystem = SDL_SYSWM_X11;
        XEvent& x = message.msg.x11.event;
        x.type = type;
        if (type == MotionNotify) {
            x.xmotion.x = cursor.x - corner.x;
            x.xmotion.y = cursor.y - corner.y;
            x.xmotion.x_root = cursor.x;
            x.xmotion.y_root = cursor.y;
            x.xmotion.state = held ? Button1Mask : 0;
        } else {
            x.xbutton.x = cursor.x - corner.x;
            x.xbutton.y = cursor.y - corner.y;
            x.xbutton.x_root = cursor.x;
            x.xbutton.y_root = cursor.y;
            x.xbutton.button = Button1;
        }
        event.syswm.msg = &message;
        return event;
    }

    SDL_Event sdlMotion(Point corner) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = cursor.x - corner.x;
        event.motion.y = cursor.y - corner.y;
        event.motion.state = held ? SDL_BUTTON_LMASK : 0;
        return event;
    }

    SDL_Event sdlButton(uint32_t type, uint8_t button) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = cursor.x - corner().x;
        event.button.y = cursor.y - corner().y;
        return event;
    }

    // Where the window stood `movesBack` moves ago.
    Point cornerBefore(int movesBack) {
        const auto& moves = host.windowMoves();
        if (movesBack <= 0 || moves.empty()) return corner();
        const size_t back = std::min<size_t>(static_cast<size_t>(movesBack), moves.size());
        return back == moves.size() ? opened : moves[moves.size() - back - 1];
    }
    Point corner() { return host.windowPosition(); }

    FuzzInput& in;
    const bool x11;
    Point cursor;
    Point opened;
    bool held = false;
    std::deque<SDL_SysWMmsg> messages;  // the X events' messages, alive while queued
    zoop::HeadlessHost host;
};

// SDL's game controller support with one virtual pad attached, for the whole run (each
// input's pads open and close it again).
struct VirtualPad {
    int index = -1;
    SDL_JoystickID id = -1;
};

// No pad at all (index -1) where SDL has no game controller support: said once, and
// the pad's events are left out.
const VirtualPad& virtualPad() {
    static const VirtualPad pad = [] {
        VirtualPad made;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            std::fprintf(stderr, "no game controller support (%s): no pad\n", SDL_GetError());
            return made;
        }
        made.index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX,
                                               0);
        made.id = made.index >= 0 ? SDL_JoystickGetDeviceInstanceID(made.index) : -1;
        // Held open for the run, so that the host's own opening and closing of it is a
        // count: SDL's first opening of a pad costs more than an input.
        if (made.index < 0 || !SDL_GameControllerOpen(made.index)) {
            std::fprintf(stderr, "no virtual pad (%s)\n", SDL_GetError());
            made.index = -1;
        }
        return made;
    }();
    return pad;
}

// A pad's keys: each goes down only when up, and up only when down.
void checkPad(const std::vector<HostEvent>& made, std::vector<bool>& down) {
    for (const HostEvent& key : made) {
        const auto* found = std::find(zoop::GamePadKeys::kKeys.begin(),
                                      zoop::GamePadKeys::kKeys.end(), key.key);
        if (found == zoop::GamePadKeys::kKeys.end()) fault("a pad made a key it has not");
        const size_t at = static_cast<size_t>(found - zoop::GamePadKeys::kKeys.begin());
        const bool press = key.type == HostEventType::keyDown;
        if (press == down[at]) fault("a pad's key went down twice or up unheld");
        down[at] = press;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int flags = in.byte();
    // The window and the work area of its screen.
    const zoop::PaintZoom zoom{8 + in.byte(), 8 + in.byte(), 1 + (flags >> 1) % 3};
    const int width = zoom.windowWidth * zoom.factor, height = zoom.windowHeight * zoom.factor;
    // A work area is wider and taller than the strip a window keeps inside it.
    const Rect area{distance(in), distance(in),
                    2 * zoop::kGrabMargin + (in.word() << (in.byte() % 6)),
                    2 * zoop::kGrabMargin + (in.word() << (in.byte() % 6))};
    Desk desk(in, (flags & 1) != 0, area);
    desk.opened = {area.x + distance(in), area.y + distance(in)};
    zoop::HeadlessHost& host = desk.host;
    host.createWindow(desk.opened.x, desk.opened.y, width, height);
    desk.cursor = {desk.opened.x + width / 2, desk.opened.y + height / 2};

    PlainMachine machine;
    zoop::Display display;
    zoop::EmulationThread emulation(host, machine, "zoop-fuzz", "");
    zoop::WindowProcedure procedure(host, machine, display, zoop::kArrowDigitLayout, emulation,
                                    zoom);
    // The host's pads, started once for the run: starting and ending SDL's support
    // costs more than an input. Each input starts with no pad open.
    static zoop::SdlGamePads& pads = []() -> zoop::SdlGamePads& {
        virtualPad();
        static zoop::SdlGamePads made;
        made.start();
        return made;
    }();
    struct PadOut {
        ~PadOut() {
            SDL_Event out{};
            out.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
            out.cdevice.which = virtualPad().id;
            std::deque<HostEvent> ignored;
            pads.handle(out, ignored);
        }
    } padOut;
    std::vector<bool> padDown(zoop::GamePadKeys::kKeys.size());

    for (int step = 0; step < kMaxSteps && !in.empty(); ++step) {
        std::deque<SDL_Event> queue;
        const int op = in.byte() % 10;
        switch (op) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // A batch of motion, now and then with other X events and window notes in it.
            const int count = 1 + in.byte() % kMaxBatch;
            for (int i = 0; i < count; ++i) {
                desk.cursor.x += distance(in);
                desk.cursor.y += distance(in);
                const int form = in.byte();
                if (desk.x11) {
                    queue.push_back(desk.xPointer(MotionNotify, desk.cornerBefore(form % 4)));
                } else {
                    queue.push_back(desk.sdlMotion(desk.corner()));
                }
                if (form & 0x10) {
                    SDL_Event note{};
                    note.window.type = SDL_WINDOWEVENT;
                    note.window.event = SDL_WINDOWEVENT_MOVED;
                    queue.push_back(note);
                }
            }
            break;
        }
        case 4: {
            // The button pressed on a point of the window.
            desk.cursor = {desk.corner().x + in.byte() % width,
                           desk.corner().y + in.byte() % height};
            desk.held = true;
            queue.push_back(desk.x11 ? desk.xPointer(ButtonPress, desk.corner())
                                     : desk.sdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
            break;
        }
        case 5:
            desk.held = false;
            queue.push_back(desk.x11
                                ? desk.xPointer(ButtonRelease, desk.cornerBefore(in.byte() % 4))
                                : desk.sdlButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
            break;
        case 6: {
            SDL_Event key{};
            key.key.type = (in.byte() & 1) ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.keysym.scancode = static_cast<SDL_Scancode>(in.byte());
            key.key.keysym.sym = static_cast<SDL_Keycode>(in.word() | (in.byte() << 24));
            queue.push_back(key);
            break;
        }
        case 7: {
            SDL_Event window{};
            window.window.type = SDL_WINDOWEVENT;
            window.window.event = static_cast<uint8_t>(in.byte() % 20);
            queue.push_back(window);
            break;
        }
        case 8: {
            // The host's paint, quit, another button, or an X event that is no pointer's.
            SDL_Event other{};
            const int which = in.byte() % 4;
            if (which == 0) other.type = kPaintEvent;
            if (which == 1) other.type = SDL_QUIT;
            if (which == 2) other = desk.sdlButton(SDL_MOUSEBUTTONDOWN, 2 + in.byte() % 4);
            if (which == 3) {
                other = desk.xPointer(ButtonPress, desk.corner());
                desk.messages.back().msg.x11.event.xbutton.button = 2 + in.byte() % 4;
                if (in.byte() & 1) desk.messages.back().msg.x11.event.type = KeyPress;
            }
            queue.push_back(other);
            break;
        }
        default: {
            // The pad: plugged in, pulled out, its buttons and its stick, as SDL reports
            // them (a virtual pad of SDL's own, or a device SDL has never heard of).
            if (virtualPad().index < 0) break;
            SDL_Event sdl{};
            const SDL_JoystickID id = (in.byte() & 7) ? virtualPad().id : in.byte();
            switch (in.byte() % 5) {
            case 0:
                sdl.cdevice.type = SDL_CONTROLLERDEVICEADDED;
                sdl.cdevice.which = (in.byte() & 7) ? virtualPad().index : in.byte();
                break;
            case 1:
                sdl.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
                sdl.cdevice.which = id;
                break;
            case 2:
            case 3:
                sdl.cbutton.type = (in.byte() & 1) ? SDL_CONTROLLERBUTTONDOWN
                                                   : SDL_CONTROLLERBUTTONUP;
                sdl.cbutton.which = id;
                sdl.cbutton.button = static_cast<uint8_t>(in.byte() % 24);
                break;
            default:
                sdl.caxis.type = SDL_CONTROLLERAXISMOTION;
                sdl.caxis.which = id;
                sdl.caxis.axis = static_cast<uint8_t>(in.byte() % 8);
                sdl.caxis.value = static_cast<int16_t>(in.word() - 32768);
                break;
            }
            std::deque<HostEvent> made;
            if (!pads.handle(sdl, made)) fault("a pad's event was not the pads'");
            checkPad({made.begin(), made.end()}, padDown);
            if (sdl.type == SDL_CONTROLLERDEVICEREMOVED && id == virtualPad().id &&
                std::find(padDown.begin(), padDown.end(), true) != padDown.end()) {
                fault("a pad pulled out left a key held");
            }
            for (const HostEvent& key : made) procedure.handle(key);
            break;
        }
        }

        // As the host's message loop takes them: a move stands for the motion behind it.
        while (!queue.empty()) {
            const SDL_Event first = queue.front();
            queue.pop_front();
            const zoop::SdlEventContext context{desk.x11, desk.corner(), kPaintEvent};
            HostEvent event;
            if (!zoop::translateSdlEvent(first, context, event)) continue;
            if (event.type == HostEventType::mouseMove) {
                while (!queue.empty() && zoop::passesInsideMotion(queue.front())) {
                    HostEvent later;
                    if (zoop::translateSdlEvent(queue.front(), context, later) &&
                        later.type == HostEventType::mouseMove) {
                        event = later;
                    }
                    queue.pop_front();
                }
            }
            if ((event.type == HostEventType::keyDown || event.type == HostEventType::keyUp) &&
                (event.key < 1 || event.key > 254)) {
                fault("a key became no key number");
            }
            // The window procedure's paint and timer draw and start the emulation: left out.
            if (event.type == HostEventType::paint || event.type == HostEventType::timer) continue;
            const bool wasDragging = procedure.dragging;
            const Point grabbed = procedure.grabPoint;  // the press's
            procedure.handle(event);
            const Point atCursor{desk.cursor.x - procedure.grabPoint.x,
                                 desk.cursor.y - procedure.grabPoint.y};
            if (event.type == HostEventType::leftButtonDown &&
                (procedure.grabPoint.x < 0 || procedure.grabPoint.x >= width ||
                 procedure.grabPoint.y < 0 || procedure.grabPoint.y >= height)) {
                fault("the grabbed point is not a point of the window");
            }
            if (event.type == HostEventType::mouseMove && procedure.dragging && event.leftButton &&
                desk.corner() != atCursor) {
                fault("the grabbed pixel left the pointer during a drag");
            }
            if (event.type == HostEventType::leftButtonUp && wasDragging) {
                const Rect window{desk.corner().x, desk.corner().y, width, height};
                if (!grabbable(window, area)) fault("the drag left the window off the work area");
                const Point put{desk.cursor.x - grabbed.x, desk.cursor.y - grabbed.y};
                const Rect wanted{put.x, put.y, width, height};
                if (grabbable(wanted, area) && desk.corner() != put) {
                    fault("the drag's end moved a window that was grabbable where it stood");
                }
            }
        }
    }
    return 0;
}
