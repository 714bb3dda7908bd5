// Cost of one Trovel frame: a few changed cells, every cell changed, and a whole frame
// of the demo program (two time slices of emulation plus the drawing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_sheets.h"
#include "shell/display.h"
#include "shell/probe_sheet.h"

namespace {

using zoop::TrovelBoard;
namespace trovel = zoop::trovel;

struct FrameRig {
    FrameRig() {
        display.presentSurface = zoop::Surface(56, 72);
        display.backgroundSurface = zoop::Surface(56, 72);
        display.compositeSurface = zoop::Surface(56, 72);
        display.tileSheet = zoop::makeProbeSheet(trovel::kTileSheetId, trovel::kTileSheetWidth,
                                                 trovel::kTileSheetHeight);
        display.spriteSheet = zoop::makeProbeSheet(
            trovel::kSpriteSheetId, trovel::kSpriteSheetWidth, trovel::kSpriteSheetHeight);
        // Six sprites on screen, as in play.
        for (int slot = 1; slot <= 6; ++slot) {
            board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot, slot << 2);
            board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot + 1, slot);
            board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot, 30 * slot);
            board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot + 1, 30 * slot);
        }
    }
    TrovelBoard board;
    zoop::Display display;  // no pacer: the frame does not wait
};

void changeCells(TrovelBoard& board, int count, int round) {
    for (int cell = 0; cell < count; ++cell) {
        board.writeByte(TrovelBoard::kTileRam + (cell * 37) % TrovelBoard::kVideoCells,
                        (round + cell) & 0xFF);
    }
}

void BM_TrovelFrameFewCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        changeCells(rig.board, 8, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrovelFrameFewCells);

void BM_TrovelFrameAllCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        changeCells(rig.board, TrovelBoard::kVideoCells, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrovelFrameAllCells);

// One drawn frame of the demo program in play: two slices of 60000 T-states, the
// hook's drawing included. Reports emulated MHz as "MHz".
void BM_TrovelDemoFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    std::error_code error;
    fs::current_path(ZOOP_DEMO_DIR "/trovel", error);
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
    for (int slice = 0; slice < 20; ++slice) runSlice();  // past the set-up and the panel
    for (auto _ : state) {
        runSlice();
        runSlice();
    }
    state.counters["MHz"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 2 * rig.board.sliceCycles / 1e6,
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrovelDemoFrame);

}  // namespace
