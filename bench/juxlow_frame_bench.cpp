// Cost of one Juxlow frame: a few dirty cells, every cell dirty, and a whole frame of
// the demo program (three time slices of emulation plus the drawing). Every frame
// masks eight sprites; the lanes of the changed cells are composed and cut again.
#include "bench/frame_bench_rig.h"
#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_program.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "raster/probe_sheet.h"

namespace {

using zoop::JuxlowBoard;
namespace juxlow = zoop::juxlow;

struct JuxlowRig : zoop::bench::FrameRig<JuxlowBoard> {
    JuxlowRig() {
        zoop::makeFrameSurfaces(zoop::juxlowProgram, display);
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
};

void changeCells(JuxlowBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, JuxlowBoard::kTileRam, JuxlowBoard::kVideoCells, count,
                                  round);
}

void BM_JuxlowFrameFewCells(benchmark::State& state) {
    JuxlowRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, changeCells);
}
BENCHMARK(BM_JuxlowFrameFewCells);

// A frame that changes nothing: no cell written, the sprites where they were.
void BM_JuxlowFrameUnchanged(benchmark::State& state) {
    JuxlowRig rig;
    zoop::bench::benchCellFrames(state, rig, 0, changeCells);
}
BENCHMARK(BM_JuxlowFrameUnchanged);

void BM_JuxlowFrameAllCells(benchmark::State& state) {
    JuxlowRig rig;
    zoop::bench::benchCellFrames(state, rig, JuxlowBoard::kVideoCells, changeCells);
}
BENCHMARK(BM_JuxlowFrameAllCells);

// The start-up completion of both sheets, once per program run.
void BM_JuxlowPrepareSheets(benchmark::State& state) {
    JuxlowRig rig;
    for (auto _ : state) rig.board.prepareSheets(rig.display);
}
BENCHMARK(BM_JuxlowPrepareSheets);

// One drawn frame of the demo program in play: three slices of 30000 T-states, past
// the start-up drawing.
void BM_JuxlowDemoFrame(benchmark::State& state) {
    JuxlowRig rig;
    zoop::bench::benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/juxlow",
                                 {.warmUpSlices = 30, .slicesPerFrame = 3});
}
BENCHMARK(BM_JuxlowDemoFrame);

}  // namespace
