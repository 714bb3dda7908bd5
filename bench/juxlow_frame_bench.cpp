// Cost of one Juxlow frame: a few listed cells, every cell listed, and a whole frame of
// the demo program (three time slices of emulation plus the drawing). Every frame
// scrolls all 32 lanes and masks eight sprites.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "shell/display.h"
#include "shell/probe_sheet.h"

namespace {

using zoop::JuxlowBoard;
namespace juxlow = zoop::juxlow;

struct FrameRig {
    FrameRig() {
        display.presentSurface = zoop::Surface(64, 64);
        display.backgroundSurface = zoop::Surface(64, 64);
        display.compositeSurface = zoop::Surface(64, 64);
        juxlow::objectSheet(display) = zoop::makeProbeSheet(
            juxlow::kObjectSheetId, juxlow::kObjectSheetWidth, juxlow::kObjectSheetHeight);
        juxlow::maskSheet(display) = zoop::makeProbeSheet(
            juxlow::kMaskSheetId, juxlow::kMaskSheetWidth, juxlow::kMaskSheetHeight);
        // Every lane scrolled, eight sprites on screen, as in play.
        for (int column = 0; column < JuxlowBoard::kVideoColumns; ++column) {
            board.writeByte(JuxlowBoard::kColumnRegisters + 2 * column, 0x13 * column);
        }
        for (int slot = 0; slot < 8; ++slot) {
            const int base = JuxlowBoard::kSpriteRegisters + 4 * slot;
            board.writeByte(base, 0x51 + 0x10 * slot);
            board.writeByte(base + 1, slot | (slot & 1) << 6);
            board.writeByte(base + 2, slot);
            board.writeByte(base + 3, 0x18 * slot + 1);
        }
    }
    JuxlowBoard board;
    zoop::Display display;  // no pacer: the frame does not wait
};

void changeCells(JuxlowBoard& board, int count, int round) {
    for (int cell = 0; cell < count; ++cell) {
        board.writeByte(JuxlowBoard::kTileRam + (cell * 37) % JuxlowBoard::kVideoCells,
                        (round + cell) & 0xFF);
    }
}

void BM_JuxlowFrameFewCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        changeCells(rig.board, 8, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JuxlowFrameFewCells);

void BM_JuxlowFrameAllCells(benchmark::State& state) {
    FrameRig rig;
    int round = 0;
    for (auto _ : state) {
        changeCells(rig.board, JuxlowBoard::kVideoCells, ++round);
        rig.board.renderFrame(rig.display);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JuxlowFrameAllCells);

// The start-up completion of both sheets, once per program run.
void BM_JuxlowPrepareSheets(benchmark::State& state) {
    FrameRig rig;
    for (auto _ : state) rig.board.prepareSheets(rig.display);
}
BENCHMARK(BM_JuxlowPrepareSheets);

// One drawn frame of the demo program in play: three slices of 30000 T-states, the
// hook's drawing included. Reports emulated MHz as "MHz".
void BM_JuxlowDemoFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    std::error_code error;
    fs::current_path(ZOOP_DEMO_DIR "/juxlow", error);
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
    for (int slice = 0; slice < 30; ++slice) runSlice();  // past the start-up drawing
    for (auto _ : state) {
        runSlice();
        runSlice();
        runSlice();
    }
    state.counters["MHz"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 3 * rig.board.sliceCycles / 1e6,
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JuxlowDemoFrame);

}  // namespace
