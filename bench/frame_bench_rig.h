// The rig every board's frame bench shares: a board and a Display with no pacer (the
// frame does not wait), the "few cells" and "all cells" frame loops, and one drawn
// frame of the demo program in play.
//
// A board's bench sizes the display's surfaces, hangs its probe sheets and puts its
// sprites on screen, then hands the rest to these functions:
//
//     FrameRig<QuarbleBoard> rig;  // + surfaces, sheets, sprites
//     benchCellFrames(state, rig, 8, [](QuarbleBoard& b, int n, int round) { ... });
//     benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/quarble", {.warmUpSlices = 200, ...});
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "raster/display.h"

namespace zoop::bench {

template <class Board>
struct FrameRig {
    Board board;
    Display display;  // no pacer: the frame does not wait
};

// Writes `count` cells of the video RAM at `firstAddress` (of `cells` cells), spread
// over the screen, each with a value that differs from the round before.
template <class Board>
void writeSpreadCells(Board& board, int firstAddress, int cells, int count, int round) {
    for (int cell = 0; cell < count; ++cell) {
        board.writeByte(firstAddress + (cell * 37) % cells, (round + cell) & 0xFF);
    }
}

// Each iteration writes `count` cells through writeCells(board, count, round) and draws.
template <class Board, class WriteCells>
void benchCellFrames(benchmark::State& state, FrameRig<Board>& rig, int count,
                     WriteCells writeCells) {
    int round = 0;
    for (auto _ : state) {
        writeCells(rig.board, count, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}

struct DemoFramePlan {
    int warmUpSlices;    // time slices run before timing starts (past the start-up drawing)
    int slicesPerFrame;  // time slices in one drawn frame
};

// Loads the demo ROM set from `demoFolder`, runs plan.warmUpSlices, then times frames of
// plan.slicesPerFrame slices, the hook's drawing included. Reports emulated MHz as "MHz".
template <class Board>
void benchDemoFrames(benchmark::State& state, FrameRig<Board>& rig, const char* demoFolder,
                     DemoFramePlan plan) {
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    std::error_code error;
    fs::current_path(demoFolder, error);
    if (error) {
        state.SkipWithError("the demo ROM set is not built");
        return;
    }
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
    for (int slice = 0; slice < plan.warmUpSlices; ++slice) runSlice();
    for (auto _ : state) {
        for (int slice = 0; slice < plan.slicesPerFrame; ++slice) runSlice();
    }
    state.counters["MHz"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * plan.slicesPerFrame * rig.board.sliceCycles / 1e6,
        benchmark::Counter::kIsRate);
}

}  // namespace zoop::bench
