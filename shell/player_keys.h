// The player's own keys, which no board binds: Pause and P pause and resume the
// machine, F12 saves a screenshot, and the window's frame then flashes for
// kShotFlashMs (painted over the picture shown, not into it: the file has no frame).
// A key that the board does bind stays the board's, and a held key acts once (its
// repeats do nothing until it is let go).
//
//     PlayerKeys keys(host, machine, display, pause, {.windowWidth = 56, ...});
//     if (!keys.handle(event)) ... pass the key to the bindings ...
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "machine/arcade_machine.h"
#include "raster/display.h"
#include "shell/host/host.h"
#include "shell/pause.h"
#include "shell/settings.h"

namespace zoop {

inline constexpr int kKeyPause = 19;
inline constexpr int kKeyLetterP = 'P';
inline constexpr int kKeyF12 = 123;
inline constexpr uint32_t kShotFlashMs = 150;
inline constexpr uint32_t kShotFlashColour = 0xFFFFFF;

struct ScreenshotPlan {
    int windowWidth = 0;  // the window-sized part of presentSurface is the picture
    int windowHeight = 0;
    int windowZoom = 1;
    ScreenshotScale scale;
    std::string fileStem;     // the program's command, "zoop-quarble"
    std::string programName;  // heads what is said on standard error
    // The folder to write into, asked at each screenshot; none: no screenshots.
    std::function<std::string()> folder;
};

class PlayerKeys {
public:
    PlayerKeys(Host& host, const ArcadeMachine& machine, Display& display, PauseGate& pause,
               ScreenshotPlan screenshots);

    // True when the key event is the player's (then it goes no further).
    bool handle(const HostEvent& event);
    // The picture F12 saves: the window-sized part of presentSurface.
    Surface picture() const;
    // Whether the window's frame flashes at the tick `now` (a screenshot was just saved).
    bool flashing(uint32_t now) const;
    // True once after each saved screenshot: its flash has begun.
    bool takeFlashBegun();

private:
    bool isPlayersKey(int key) const;
    bool saveScreenshot() const;

    Host& host;
    const ArcadeMachine& machine;
    Display& display;
    PauseGate& pause;
    ScreenshotPlan plan;
    std::set<int> held;  // the player's keys down now
    // Read by paints of the emulation thread too.
    std::atomic<bool> flashOn{false};
    std::atomic<uint32_t> flashEnd{0};  // the tick the flash ends at
    bool flashBegun = false;
};

}  // namespace zoop
