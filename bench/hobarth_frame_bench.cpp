// Cost of one Hobarth frame: a few written cells, every cell written, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "shell/display.h"
#include "shell/probe_sheet.h"

namespace {

using zoop::HobarthBoard;
namespace sheets = zoop::hobarth;

constexpr int kSlotsInPlay = 8;

struct FrameRig {
    FrameRig() {
        display.presentSurface = zoop::Surface(64, 64);
        display.backgroundSurface = zoop::Surface(64, 64);
        display.compositeSurface = zoop::Surface(64, 64);
        display.tileSheet = zoop::makeProbeSheet(sheets::kTileSheetId, sheets::kTileSheetWidth,
                                                 sheets::kTileSheetHeight);
        display.spriteSheet = zoop::makeProbeSheet(
            sheets::kSpriteSheetId, sheets::kSpriteSheetWidth, sheets::kSpriteSheetHeight);
        // Eight sprites on screen, the other slots empty, as in play.
        for (int slot = 0; slot < 96; ++slot) {
            const int address = 0x6900 + 4 * slot;
            const bool shown = slot < kSlotsInPlay;
            board.writeByte(address, shown ? 20 + 25 * slot : 0);
            board.writeByte(address + 1, slot | (slot & 1) << 7);
            board.writeByte(address + 2, slot);
            board.writeByte(address + 3, 30 + 25 * slot);
        }
    }
    HobarthBoard board;
    zoop::Display display;  // no pacer: the frame does not wait
};

void writeCells(HobarthBoard& board, int count, int round) {
    for (int cell = 0; cell < count; ++cell) {
        board.writeByte(HobarthBoard::kVideoRam + (cell * 37) % 1024, (round + cell) & 0xFF);
    }
}

void BM_HobarthFrameFewCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        writeCells(rig.board, 8, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HobarthFrameFewCells);

void BM_HobarthFrameAllCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        writeCells(rig.board, 1024, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HobarthFrameAllCells);

// One drawn frame of the demo program in play: two slices of 4000 T-states, the
// hook's drawing included. Reports emulated MHz as "MHz".
void BM_HobarthDemoFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    std::error_code error;
    fs::current_path(ZOOP_DEMO_DIR "/hobarth", error);
    if (error) {
        state.SkipWithError("the demo ROM set is not built");
        return;
    }
    FrameRig rig;
    const bool loaded = rig.board.loadRoms();
    fs::current_path(previous, error);
    if (!loaded) {
        state.SkipWithError("the demo ROM set could not be loaded");
        return;
    }
    rig.board.reset();
    rig.board.attachDisplay(rig.display);
    int sliceCounter = -rig.board.sliceCycles;
    auto runSlice = [&] {
        while (sliceCounter < 0) sliceCounter += rig.board.step(sliceCounter);
        sliceCounter += rig.board.interruptCheck() - rig.board.sliceCycles;
    };
    for (int slice = 0; slice < 100; ++slice) runSlice();  // past drawing the screen
    for (auto _ : state) {
        runSlice();
        runSlice();
    }
    state.counters["MHz"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 2 * rig.board.sliceCycles / 1e6,
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HobarthDemoFrame);

}  // namespace
