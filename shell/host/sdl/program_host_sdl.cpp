// The program's host over SDL2: the window of shell/host/sdl/sdl_host.h, once a
// desktop's display has opened.
#include <memory>
#include <optional>

#include "shell/host/sdl/sdl_host.h"
#include "shell/program_host.h"

namespace zoop {

namespace {

class SdlProgramHost final : public ProgramHost {
public:
    Host& host() override { return *window; }
    // Without a desktop's display SDL would run on unseen: openDisplay() says so.
    bool open(ArcadeMachine&) override {
        window.emplace();
        return window->openDisplay();
    }

private:
    std::optional<SdlHost> window;
};

}  // namespace

std::unique_ptr<ProgramHost> makeProgramHost() { return std::make_unique<SdlProgramHost>(); }

}  // namespace zoop
