// The program's host in a web page: the canvas host, with no settings file or ROM
// folder of the player's (the page passes the command line, --true-clock, and the ROM
// files), and the page told when the program has ended.
#include <memory>
#include <optional>

#include "shell/host/web/page_calls.h"
#include "shell/host/web/web_host.h"
#include "shell/program_host.h"

namespace zoop {

namespace {

class WebProgramHost final : public ProgramHost {
public:
    Host& host() override { return *canvas; }
    bool open(ArcadeMachine& machine) override {
        canvas.emplace();
        canvas->reportMissingFilesOf(machine);
        return true;
    }
    bool keepsUserFiles() const override { return false; }
    // The page shows the canvas larger itself, its pixels kept square and sharp.
    void adjust(AppOptions& options, ResourceTable&) override { options.zoom = 1; }
    void ended(int result) override { page_program_ended(result); }

private:
    std::optional<WebHost> canvas;
};

}  // namespace

std::unique_ptr<ProgramHost> makeProgramHost() { return std::make_unique<WebProgramHost>(); }

}  // namespace zoop
