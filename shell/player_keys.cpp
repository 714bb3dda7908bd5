#include "shell/player_keys.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "shell/screenshot.h"

namespace zoop {

PlayerKeys::PlayerKeys(Host& windowHost, const ArcadeMachine& emulatedMachine, Display& frames,
                       PauseGate& gate, ScreenshotPlan screenshots)
    : host(windowHost),
      machine(emulatedMachine),
      display(frames),
      pause(gate),
      plan(std::move(screenshots)) {}

bool PlayerKeys::isPlayersKey(int key) const {
    if (key != kKeyPause && key != kKeyLetterP && key != kKeyF12) return false;
    const BindingLayout layout = machine.bindingLayout;
    const int slot = key - layout.firstKey;
    // A key below firstKey gives a negative slot and counts as unbound. The size check comes
    // before the lookup, so a layout with more slots than there are bindings cannot read past the
    // end.
    const bool bound = slot >= 0 && slot < layout.slotCount &&
                       static_cast<size_t>(slot) < machine.bindings.size() &&
                       machine.bindings[static_cast<size_t>(slot)] != nullptr;
    return !bound;
}

bool PlayerKeys::handle(const HostEvent& event) {
    if (event.type != HostEventType::keyDown && event.type != HostEventType::keyUp) return false;
    if (!isPlayersKey(event.key)) return false;
    if (event.type == HostEventType::keyUp) {
        held.erase(event.key);
        return true;
    }
    if (!held.insert(event.key).second) return true;  // a repeat of a held key
    if (event.key == kKeyF12) {
        if (saveScreenshot()) {
            flashEnd.store(host.tickCount() + kShotFlashMs);
            flashOn.store(true);
            flashBegun = true;
            host.invalidate();
        }
    } else {
        pause.toggle();
        host.invalidate();  // shows the change even before the emulation runs
    }
    return true;
}

Surface PlayerKeys::picture() const {
    Surface shown(plan.windowWidth, plan.windowHeight);
    std::lock_guard locked(display.presentLock);
    blit(shown, 0, 0, shown.width(), shown.height(), display.presentSurface, 0, 0,
         RasterOp::srcCopy);
    return shown;
}

bool PlayerKeys::flashing(uint32_t now) const {
    // Signed difference of two wrapping counts: how far the end lies ahead.
    return flashOn.load() && static_cast<int32_t>(flashEnd.load() - now) > 0;
}

bool PlayerKeys::takeFlashBegun() {
    const bool begun = flashBegun;
    flashBegun = false;
    return begun;
}

bool PlayerKeys::saveScreenshot() const {
    if (!plan.folder) return false;
    const std::string folder = plan.folder();
    const std::time_t now = std::time(nullptr);
    // Only the user-interface thread asks for the local time.
    const std::tm* local = std::localtime(&now);
    const std::tm time = local ? *local : std::tm{};
    const ScreenshotResult shot = zoop::saveScreenshot(
        picture(), screenshotFactor(plan.scale, plan.windowZoom), folder, plan.fileStem, time);
    std::fprintf(stderr, "%s: %s\n", plan.programName.c_str(), shot.message.c_str());
    return shot.saved;
}

}  // namespace zoop
