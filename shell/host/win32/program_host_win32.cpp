// The program's host over Win32: the program's own instance, its string 1 from the
// string table (LoadStringA) and its bitmaps from its resources (the host's
// LoadBitmapA). No one sees a Windows program's standard error, so its missing-ROM
// box itself names the folder and the files missing there.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "shell/host/win32/win32_host.h"
#include "shell/program_host.h"

namespace zoop {

namespace {

constexpr int kMissingRomStringId = 1;

class Win32ProgramHost final : public ProgramHost {
public:
    Host& host() override { return *window; }
    bool open(ArcadeMachine&) override {
        window.emplace(GetModuleHandleA(nullptr));
        return true;
    }
    void adjust(AppOptions& options, ResourceTable& resources) override {
        missingRomText = window->loadString(kMissingRomStringId);
        if (!missingRomText.empty()) resources.string1 = missingRomText;
        options.boxNamesMissingFiles = true;
    }

private:
    std::optional<Win32Host> window;
    std::string missingRomText;  // what resources.string1 views
};

}  // namespace

std::unique_ptr<ProgramHost> makeProgramHost() { return std::make_unique<Win32ProgramHost>(); }

}  // namespace zoop
