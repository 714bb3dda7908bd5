// Arbitrary key and mouse events into each listed program's window procedure over the
// headless host, with the emulation thread running the board's demo ROM set: the
// events land between frames, from before the emulation starts to the last frame.
// Built with the thread sanitizer too, which must report no race.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "boards/board_table.h"
#include "fuzz/fuzz_input.h"
#include "shell/app.h"
#include "shell/host/headless/headless_host.h"

namespace {

using zoop::HostEventType;
using zoop::fuzz::FuzzInput;

constexpr uint64_t kFrames = 6;
constexpr int kMaxEvents = 64;

// The ones a window procedure sees from a user; paint, timer, close and quit are the
// host's own.
constexpr HostEventType kUserEvents[] = {HostEventType::keyDown, HostEventType::keyUp,
                                         HostEventType::leftButtonDown, HostEventType::leftButtonUp,
                                         HostEventType::mouseMove};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto boards = std::span<const zoop::BoardDescriptor>(zoop::kBoardTable);
    FuzzInput in(data, size);
    const zoop::BoardDescriptor& entry = boards[static_cast<size_t>(in.byte()) % boards.size()];
    const std::string demoFolder = ZOOP_DEMO_DIR "/" + std::string(entry.name);
    if (chdir(demoFolder.c_str()) != 0) {
        std::perror("the demo ROM set");
        std::abort();
    }

    zoop::HeadlessHost host({.frameLimit = kFrames});
    for (int i = 0; i < kMaxEvents && !in.empty(); ++i) {
        const uint64_t frame = static_cast<uint64_t>(in.byte()) % kFrames;
        const HostEventType type = kUserEvents[in.byte() % std::size(kUserEvents)];
        zoop::HostEvent event{type, in.byte(), in.byte() - 128, in.byte() - 128,
                              (in.byte() & 1) != 0};
        // Escape ends the program, like any other key the user presses.
        host.postAfterFrame(frame, event);
    }
    std::unique_ptr<zoop::ArcadeMachine> board = entry.makeBoard();
    zoop::runApp(host, *entry.program, entry.resources(), *board,
                 {.probeSheets = false,
                  .prepareSheets =
                      [&board, &entry](zoop::Display& display) {
                          if (entry.prepareSheets) entry.prepareSheets(*board, display);
                      },
                  .beforeRelease = {}});
    if (!host.messageBoxes().empty()) {
        std::fprintf(stderr, "the demo ROM set did not load\n");
        std::abort();
    }
    return 0;
}
